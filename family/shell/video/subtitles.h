#pragma once

#include <deque>
#include <string>
#include <string_view>

/// A text, and from when until when it shows, in seconds.
struct SubtitleBlock {
    /// The cue's number, in the format that has them.
    int Index = 0;
    double From = 0;
    double To = 0;
    std::string Text;

    double Length() const { return To - From; }
    bool operator==(const SubtitleBlock&) const = default;
};

/// The cues of a subtitle file, which are used up as playback goes on. Whatever is not a cue with
/// well-formed times is passed over.
class SubtitleParser {
public:
    using Blocks = std::deque<SubtitleBlock>;

    /// What shows between cues.
    static const SubtitleBlock Blank;

    virtual ~SubtitleParser() = default;

    virtual Blocks LoadText(std::string_view text) const = 0;
    void LoadFromString(std::string_view content) { subtitles_ = LoadText(content); }
    /// A missing file is logged, and changes nothing.
    void LoadFromResoucesPath(const std::string& path);

    /// Null after the last cue, and valid until the next call. A call drops one finished cue at
    /// most.
    const SubtitleBlock* GetForTime(double time);

private:
    Blocks subtitles_;
};

/// Reads SubRip.
class SRTParser final : public SubtitleParser {
public:
    Blocks LoadText(std::string_view text) const override;
};

/// Reads WebVTT. A cue's settings are ignored.
class VTTParser final : public SubtitleParser {
public:
    Blocks LoadText(std::string_view text) const override;
};
