#pragma once

#include "platform/scene/behaviour.h"
#include "platform/text/text_style.h"
#include "platform/tween/tween.h"

class Label;

/// Turns a word golden, and every few seconds lets a shine sweep across it. It shines only until
/// it is first deactivated.
class PuzzleWordGoldenAnimation final : public Behaviour {
public:
    void Init(Ref<Label> textComponent);
    void Activate();
    void Deactivate();

private:
    void Shine(Color TextStyle::Gradient::* corner, float delay);

    Ref<Label> text_;
    Color initColor_;
    bool active_ = false;
};

/// Makes its object spin and grow into place.
class RewardTextAnimation final : public Behaviour {
public:
    /// The pose that Play starts from.
    void Reset();
    void Play();
};
