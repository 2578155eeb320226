#include "family/shell/video/subtitles.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/resources.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view replacement = "\xEF\xBF\xBD";
/// More hours than that cannot be meant, and could not be counted exactly.
constexpr std::size_t maximumHourDigits = 9;

std::u32string FromUnits(std::string_view bytes, int size, bool bigEndian) {
    std::u32string characters;
    std::vector<std::uint32_t> units;
    for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
        std::uint32_t unit = 0;
        for (int i = 0; i < size; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : size - 1 - i)]);
            unit = unit << 8 | byte;
        }
        units.push_back(unit);
    }
    const auto isHigh = [](std::uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
    const auto isLow = [](std::uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; };
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t character = units[i];
        if (size == 2 && isHigh(character) && i + 1 < units.size() && isLow(units[i + 1])) {
            character = 0x10000 + ((character - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        const bool isValid = character <= 0x10FFFF && !isHigh(character) && !isLow(character);
        characters += isValid ? static_cast<char32_t>(character) : Unicode::replacement;
    }
    if (bytes.size() % size != 0) characters += Unicode::replacement;
    return characters;
}

/// UTF-8, or the UTF-16 or UTF-32 that a byte-order mark announces, as editors save SubRip files.
std::string Decoded(std::string_view bytes) {
    struct Mark {
        std::string_view bytes;
        int unitSize;
        bool bigEndian;
    };
    // UTF-32 in little-endian order begins as UTF-16 does, so it is tried first.
    static constexpr Mark marks[]{{{"\xFF\xFE\0\0", 4}, 4, false},
                                  {{"\0\0\xFE\xFF", 4}, 4, true},
                                  {"\xFF\xFE", 2, false},
                                  {"\xFE\xFF", 2, true}};
    for (const Mark& mark : marks) {
        if (bytes.starts_with(mark.bytes)) {
            bytes.remove_prefix(mark.bytes.size());
            return Unicode::Encode(FromUnits(bytes, mark.unitSize, mark.bigEndian));
        }
    }
    return Unicode::FromBytes(bytes);
}

/// Line breaks become LF alone, and a NUL, which could end the text early, becomes U+FFFD.
std::string Normalized(std::string text) {
    text = Strings::Replace(Strings::Replace(text, "\r\n", "\n"), "\r", "\n");
    return Strings::Replace(text, std::string_view("\0", 1), replacement);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Takes the ASCII digits at the front.
std::string_view TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

std::uint64_t ValueOf(std::string_view digits) {
    std::uint64_t value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return value;
}

bool Take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

void SkipWhiteSpace(std::string_view& text, std::string_view whiteSpace) {
    while (!text.empty() && whiteSpace.find(text.front()) != std::string_view::npos)
        text.remove_prefix(1);
}

double Seconds(std::uint64_t hours, std::uint64_t minutes, std::uint64_t seconds,
               std::uint64_t milliseconds) {
    return static_cast<double>(hours) * 3600 + static_cast<double>(minutes * 60 + seconds) +
           static_cast<double>(milliseconds) / 1000;
}

// WebVTT, as its parsing rules have it.

constexpr std::string_view webVttWhiteSpace = " \t\n\f\r";

/// [hours:]minutes:seconds.milliseconds, where hours may have any number of digits, and the rest
/// two, two and three.
std::optional<double> TakeWebVttTimestamp(std::string_view& text) {
    const std::string_view first = TakeDigits(text);
    if (first.empty() || first.size() > maximumHourDigits) return std::nullopt;
    const bool hasHours = first.size() != 2 || ValueOf(first) > 59;
    if (!Take(text, ':')) return std::nullopt;
    const std::string_view second = TakeDigits(text);
    if (second.size() != 2) return std::nullopt;
    std::uint64_t hours = 0, minutes = ValueOf(first), seconds = ValueOf(second);
    if (hasHours || (!text.empty() && text.front() == ':')) {
        if (!Take(text, ':')) return std::nullopt;
        const std::string_view third = TakeDigits(text);
        if (third.size() != 2) return std::nullopt;
        hours = ValueOf(first);
        minutes = ValueOf(second);
        seconds = ValueOf(third);
    }
    if (!Take(text, '.')) return std::nullopt;
    const std::string_view fraction = TakeDigits(text);
    if (fraction.size() != 3 || minutes > 59 || seconds > 59) return std::nullopt;
    return Seconds(hours, minutes, seconds, ValueOf(fraction));
}

/// The start and the end; what follows them are the cue's settings.
std::optional<SubtitleBlock> ReadWebVttTimes(std::string_view line) {
    SkipWhiteSpace(line, webVttWhiteSpace);
    const auto from = TakeWebVttTimestamp(line);
    if (!from) return std::nullopt;
    SkipWhiteSpace(line, webVttWhiteSpace);
    if (!Take(line, '-') || !Take(line, '-') || !Take(line, '>')) return std::nullopt;
    SkipWhiteSpace(line, webVttWhiteSpace);
    const auto to = TakeWebVttTimestamp(line);
    if (!to) return std::nullopt;
    return SubtitleBlock{.From = *from, .To = *to};
}

class WebVttReader {
public:
    explicit WebVttReader(std::string_view text) : text_(text) {}

    SubtitleParser::Blocks Read() {
        SubtitleParser::Blocks cues;
        // The signature, alone or followed by a blank, a tab or the end of its line.
        if (!text_.starts_with("WEBVTT") ||
            (text_.size() > 6 && text_[6] != ' ' && text_[6] != '\t' && text_[6] != '\n')) {
            return cues;
        }
        TakeLine();
        if (!TakeLineBreak()) return cues;
        if (AtEnd()) return cues;
        if (text_[position_] != '\n') {
            ReadBlock(true);
        } else {
            ++position_;
        }
        SkipLineBreaks();
        while (!AtEnd()) {
            if (auto cue = ReadBlock(false)) cues.push_back(std::move(*cue));
            SkipLineBreaks();
        }
        return cues;
    }

private:
    bool AtEnd() const { return position_ >= text_.size(); }

    std::string_view TakeLine() {
        const std::size_t end = std::min(text_.find('\n', position_), text_.size());
        const std::string_view line = text_.substr(position_, end - position_);
        position_ = end;
        return line;
    }

    bool TakeLineBreak() {
        if (AtEnd()) return false;
        ++position_;
        return true;
    }

    void SkipLineBreaks() {
        while (!AtEnd() && text_[position_] == '\n') ++position_;
    }

    /// A cue, or nothing for the header, a note, a style, a region or a cue with bad times. A line
    /// with an arrow below the first two begins the next block, even without a blank line.
    std::optional<SubtitleBlock> ReadBlock(bool isHeader) {
        std::size_t previous = position_;
        std::string buffer;
        bool hasSeenArrow = false;
        std::optional<SubtitleBlock> cue;
        for (int lineCount = 1;; ++lineCount) {
            const std::string_view line = TakeLine();
            const bool hasSeenEnd = !TakeLineBreak();
            if (Strings::Contains(line, "-->")) {
                if (isHeader || !(lineCount == 1 || (lineCount == 2 && !hasSeenArrow))) {
                    position_ = previous;
                    break;
                }
                hasSeenArrow = true;
                previous = position_;
                cue = ReadWebVttTimes(line);
                if (cue) buffer.clear();
            } else if (line.empty()) {
                break;
            } else {
                if (!buffer.empty()) buffer += '\n';
                buffer += line;
                previous = position_;
            }
            if (hasSeenEnd) break;
        }
        if (cue) cue->Text = std::move(buffer);
        return cue;
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

// SubRip, as players commonly read it.

constexpr std::string_view subRipWhiteSpace = " \t";

/// hours:minutes:seconds,milliseconds, where hours has at least one digit, the rest two, two and
/// three, and a point may stand for the comma.
std::optional<double> TakeSubRipTimestamp(std::string_view& text) {
    const std::string_view hours = TakeDigits(text);
    if (hours.empty() || hours.size() > maximumHourDigits || !Take(text, ':')) return std::nullopt;
    const std::string_view minutes = TakeDigits(text);
    if (minutes.size() != 2 || !Take(text, ':')) return std::nullopt;
    const std::string_view seconds = TakeDigits(text);
    if (seconds.size() != 2 || !(Take(text, ',') || Take(text, '.'))) return std::nullopt;
    const std::string_view milliseconds = TakeDigits(text);
    if (milliseconds.size() != 3 || ValueOf(minutes) > 59 || ValueOf(seconds) > 59)
        return std::nullopt;
    return Seconds(ValueOf(hours), ValueOf(minutes), ValueOf(seconds), ValueOf(milliseconds));
}

/// Some writers put the text's position after the end time.
std::optional<SubtitleBlock> ReadSubRipTimes(std::string_view line) {
    SkipWhiteSpace(line, subRipWhiteSpace);
    const auto from = TakeSubRipTimestamp(line);
    if (!from) return std::nullopt;
    SkipWhiteSpace(line, subRipWhiteSpace);
    if (!line.starts_with("-->")) return std::nullopt;
    line.remove_prefix(3);
    SkipWhiteSpace(line, subRipWhiteSpace);
    const auto to = TakeSubRipTimestamp(line);
    if (!to || !(line.empty() || subRipWhiteSpace.find(line.front()) != line.npos))
        return std::nullopt;
    return SubtitleBlock{.From = *from, .To = *to};
}

bool IsBlank(const std::string& line) {
    return line.find_first_not_of(subRipWhiteSpace) == std::string::npos;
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
    const Lines lines = Strings::Split(Normalized(Decoded(text)), "\n");
    // A cue is its number, which may be missing, its times, and its text up to a blank line or the
    // next cue. One whose times are damaged is passed over whole.
    const auto startsCue = [&](std::size_t line) {
        if (ReadSubRipTimes(lines[line])) return true;
        return Strings::ParseInt(lines[line]) && line + 1 < lines.size() &&
               ReadSubRipTimes(lines[line + 1]);
    };
    Blocks blocks;
    for (std::size_t line = 0; line < lines.size();) {
        if (IsBlank(lines[line])) {
            ++line;
            continue;
        }
        std::optional<int> index;
        if (!ReadSubRipTimes(lines[line]) && line + 1 < lines.size() &&
            ReadSubRipTimes(lines[line + 1])) {
            index = Strings::ParseInt(lines[line++]);
        }
        auto cue = ReadSubRipTimes(lines[line++]);
        Lines cueText;
        while (line < lines.size() && !IsBlank(lines[line]) && !startsCue(line))
            cueText.push_back(lines[line++]);
        if (!cue) continue;
        cue->Index = index.value_or(blocks.empty() ? 1 : blocks.back().Index + 1);
        cue->Text = Strings::Join(cueText, "\n");
        blocks.push_back(std::move(*cue));
    }
    return blocks;
}

SubtitleParser::Blocks VTTParser::LoadText(std::string_view text) const {
    const std::string normalized = Normalized(Unicode::FromBytes(text));
    return WebVttReader(normalized).Read();
}
