#pragma once

#include <optional>
#include <string>

#include "platform/scene/behaviour.h"

class AudioClip;

namespace LockSpeech {

/// A letter's sound or a word's narration. Empty if there is none.
Ref<AudioClip> FindClip(const std::string& text);
/// Plays that on the narrator's channel, and gives it.
Ref<AudioClip> Say(const std::string& text);

inline constexpr Vec2 restingMouth{1.5f, 0.5f};
/// The width and height of a mouth that says a vowel, or "NA" for a word without one. A vowel
/// with no shape of its own has that of its base letter.
std::optional<Vec2> MouthShape(const std::string& vowel);

}  // namespace LockSpeech

/// Stretches the round mouth on its object into the shape of a vowel while that is being said.
class TalkingMouth final : public Behaviour {
public:
    Event<> onFinishedSpeaking;

    bool isSpeaking() const { return ending_.isPending(); }
    /// It cuts short what was being said.
    void Lipsync(const std::string& vowel, float clipLength);

private:
    void OnCreate() override;
    void ResetLipsync();
    void TakeShape(Vec2 shape);

    DelayedCall ending_;
};
