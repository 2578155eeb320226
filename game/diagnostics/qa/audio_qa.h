#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class AudioClip;
class Dropdown;
class Label;

/// Lets a tester listen to every clip of the current child's language pack, folder by folder. Its
/// object has an AudioSource. Where there is no clip, its labels are empty and it does nothing.
class AudioQA final : public Behaviour {
public:
    Ref<Label> languageHeader;
    Ref<Dropdown> dropdown;
    Ref<Label> clipName;
    Ref<Label> path;

    void LoadClipsInSubdirectory();
    /// 1 or -1. It goes round at both ends.
    void ScrollClip(int direction);
    void PlayLoadedAudioClip() const;
    /// The path, to the clipboard.
    void CopyContent() const;

private:
    void OnEnable() override;
    void InitializeClip(std::size_t index);
    Ref<AudioClip> clip() const;

    std::vector<Ref<AudioClip>> loadedClips_;
    std::size_t clipIndex_ = 0;
};
