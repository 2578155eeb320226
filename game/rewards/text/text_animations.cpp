/*
 * Animates labels with tweens. The golden animation gives the label a gradient with one colour per
 * corner and flashes the corners in turn, while the reward animation scales and rotates its whole
 * object. Init must run before Activate or Deactivate, as both use the label it stores.
 */
#include "game/rewards/text/text_animations.h"

#include "platform/core/random.h"
#include "platform/ui/graphics/label.h"

namespace {

using Gradient = TextStyle::Gradient;

constexpr Color gold = Color::Rgb(0xCFB53B);
constexpr float timeBetweenShine = 5;
constexpr float shineTime = 0.125f;
constexpr float rewardSeconds = 0.4f;

void Restyle(Label& text, Color color, std::optional<Gradient> gradient) {
    TextStyle style = text.style();
    style.color = color;
    style.gradient = gradient;
    text.SetStyle(style);
}

}  // namespace

void PuzzleWordGoldenAnimation::Init(Ref<Label> textComponent) {
    text_ = std::move(textComponent);
    // Remembered before any gold is applied, for Deactivate to put back.
    initColor_ = text_->color();
}

void PuzzleWordGoldenAnimation::Activate() {
    if (std::exchange(active_, true)) return;
    Restyle(*text_, Color::white, Gradient{gold, gold, gold, gold});
    Tween::Sequence(this)
        .AppendCallback([this] {
            // The staggered delays carry the shine from top left to bottom right. Each flash takes
            // 0.25 seconds there and back, so the last ends 0.45 seconds in, long before the next
            // round.
            Shine(&Gradient::topLeft, 0);
            Shine(&Gradient::topRight, 0.1f);
            Shine(&Gradient::bottomLeft, 0.1f);
            Shine(&Gradient::bottomRight, 0.2f);
        })
        .AppendInterval(timeBetweenShine)
        .SetDelay(Random::Range(0.f, timeBetweenShine))
        .SetLoops(Tween::forever)
        .SetTarget(text_);
}

void PuzzleWordGoldenAnimation::Deactivate() {
    Tween::KillAll(this);
    Restyle(*text_, initColor_, std::nullopt);
}

void PuzzleWordGoldenAnimation::Shine(Color Gradient::* corner, float delay) {
    Tween::Between(this, gold, Color::white, shineTime,
                   [this, corner](Color color) {
                       // Flashes overlap, so each step rereads the current gradient and changes
                       // its own corner only; a stored copy would undo the others.
                       Gradient gradient = text_->style().gradient.value_or(Gradient{});
                       gradient.*corner = color;
                       Restyle(*text_, text_->color(), gradient);
                   })
        .SetDelay(delay)
        .SetLoops(2, Tween::Loop::Yoyo)
        .SetTarget(text_);
}

void RewardTextAnimation::Reset() {
    // A Play that is under way would carry it on into place.
    Tween::KillAll(sceneObject());
    sceneObject()->SetLocalScale(0);
    sceneObject()->SetLocalAngle(180);
}

void RewardTextAnimation::Play() {
    // Starts from the current pose, so Reset comes first. OutBack overshoots slightly before
    // settling.
    Tween::Scale(sceneObject(), 1, rewardSeconds).SetEase(Ease::OutBack);
    Tween::LocalRotate(sceneObject(), 0, rewardSeconds).SetEase(Ease::OutBack);
}
