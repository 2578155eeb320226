#pragma once

#include "family/shell/video/subtitles.h"
#include "platform/ui/widgets/elements.h"

/// Shows the cue for the time of playback, on a box that fits it.
class SubtitleDisplayer final : public Behaviour {
public:
    /// Along the bottom of the parent.
    static Ref<SubtitleDisplayer> AddTo(const UiParent& parent);

    /// Both take WebVTT.
    void LoadFromString(std::string_view vttFileContent) { parser_.LoadFromString(vttFileContent); }
    void LoadFromResoucesPath(const std::string& name) { parser_.LoadFromResoucesPath(name); }

    void UpdateForTime(double elapsed);

private:
    VTTParser parser_;
    Ref<Label> textField_;
    Ref<Image> backgroundBox_;
};
