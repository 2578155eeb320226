#include "family/shell/video/subtitles.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/calendar/time_span.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"
#include "platform/text/strings.h"

namespace {

using Lines = std::vector<std::string>;
using TimeReader = std::optional<TimeSpan> (*)(const std::string&);

std::optional<TimeSpan> ReadSubRipTime(const std::string& text) {
    return TimeSpan::Parse(Strings::Replace(text, ",", "."));
}

std::optional<TimeSpan> ReadWebVttTime(const std::string& text) {
    const Lines words = Strings::SplitAtAny(text, U" \t", Strings::EmptyParts::Drop);
    if (words.empty()) return std::nullopt;
    const bool hasHours = std::ranges::count(words[0], ':') > 1;
    return TimeSpan::Parse(hasHours ? words[0] : "00:" + words[0]);
}

/// Goes on from `line` to the next well-formed times, and through the text below them.
std::optional<SubtitleBlock> ReadCue(const Lines& lines, std::size_t& line, TimeReader readTime) {
    while (line < lines.size()) {
        const Lines times = Strings::Split(lines[line++], "-->", Strings::EmptyParts::Drop);
        if (times.size() != 2) continue;
        const auto from = readTime(times[0]), to = readTime(times[1]);
        if (!from || !to) continue;

        Lines text;
        while (line < lines.size() && !lines[line].empty()) text.push_back(lines[line++]);
        return SubtitleBlock{.From = from->totalSeconds(),
                             .To = to->totalSeconds(),
                             .Text = Strings::Join(text, "\n")};
    }
    return std::nullopt;
}

}  // namespace

const SubtitleBlock SubtitleParser::Blank;

void SubtitleParser::LoadFromResoucesPath(const std::string& path) {
    if (const auto text = Resources::LoadText(path)) return LoadFromString(*text);
    Log::Error("Failed to load subtitle file:{}", path);
}

const SubtitleBlock* SubtitleParser::GetForTime(double time) {
    if (!subtitles_.empty() && time >= subtitles_.front().To) subtitles_.pop_front();
    if (subtitles_.empty()) return nullptr;
    return time < subtitles_.front().From ? &Blank : &subtitles_.front();
}

SubtitleParser::Blocks SRTParser::LoadText(std::string_view text) const {
    const Lines lines = Strings::Lines(text);
    Blocks blocks;
    for (std::size_t line = 0; line < lines.size();) {
        const std::optional<int> index = Strings::ParseInt(lines[line++]);
        if (!index) continue;
        if (auto cue = ReadCue(lines, line, ReadSubRipTime)) {
            cue->Index = *index;
            blocks.push_back(*cue);
        }
    }
    return blocks;
}

SubtitleParser::Blocks VTTParser::LoadText(std::string_view text) const {
    const Lines lines = Strings::Lines(text);
    Blocks blocks;
    std::size_t line = 0;
    while (const auto cue = ReadCue(lines, line, ReadWebVttTime)) blocks.push_back(*cue);
    return blocks;
}
