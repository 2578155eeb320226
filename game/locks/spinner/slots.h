#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class AudioSource;
class Label;
class UiRect;

namespace Tamrion::SpinnerLock {

/// A wheel of letters. It rolls from the moment it is made, and stops when it has been told where.
class SlotWheel final : public Behaviour {
public:
    /// From the middle of the holder to each of its letters.
    static constexpr float pixelHeight = 66;

    Event<> onFinished;
    /// The moving strip, with a letter above and one below.
    Ref<UiRect> holder;
    Ref<Label> incoming;
    Ref<Label> outgoing;
    Ref<AudioSource> audioSource;

    /// Rolls on for so long, and then settles on the letter.
    void Begin(std::string result, float rollDuration);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Loop();
    void Stop();
    void Finish();
    void SetActiveTime(float activeTime);
    void PlayCombinationTickSound();

    std::vector<std::string> alphabet_;
    /// Empty until Begin.
    std::string result_;
    float rollTimeLeft_ = 0;
    float cycleTime_ = 0.25f;
    /// From 0 to 1 over a step from one letter to the next.
    float activeTime_ = 0;
    float sineSoundOffset_ = 0;
};

/// The row of wheels, one for each letter of the answer. They stop from left to right.
class Slots final : public Behaviour {
public:
    Template wheelTemplate;

    const std::vector<Ref<SlotWheel>>& wheels() const { return wheels_; }

private:
    void OnStart() override;
    void Resize(int count);
    void Spin();

    std::vector<Ref<SlotWheel>> wheels_;
};

}  // namespace Tamrion::SpinnerLock
