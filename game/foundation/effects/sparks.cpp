/*
 * Animates two kinds of spark on a canvas, both made from the same image at different sizes. One
 * pulses through tweens that start each other, the other lives through a single routine and
 * destroys its object at the end. Random sizes and durations keep neighbours from moving alike.
 */
#include "game/foundation/effects/sparks.h"

#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/widgets/theme.h"

namespace {

void AddSparkImage(const Ref<SceneObject>& root, float size) {
    root->Add<Image>("basic/shapes/sparkle", Theme::sunny)->pickable = false;
    UiRect::Of(root)->SetSize(Vec2(size));
}

}  // namespace

void SparkAnimation_01::OnStart() {
    size_ = Random::Range(1.5f, 2.5f);
    magnitude_ = Random::Range(0.1f, 0.3f);
    duration_ = Random::Range(0.6f, 1.2f);
    PulseTo(1, Random::Value());
}

// Each pulse starts the next in the opposite direction. With size 2 and magnitude 0.2 the scale
// swings between 2.2 and 1.8. Up to a second is skipped at the start, but a pulse may last only
// 0.6, so the skip is then capped at 0.594.
void SparkAnimation_01::PulseTo(float direction, float skippedSeconds) {
    // Seeking to the very end would pass the callback by.
    const float latest = duration_ * 0.99f;
    Tween::Scale(sceneObject(), size_ + magnitude_ * direction, duration_)
        .SetEase(Ease::InOutSine)
        .SetTarget(this)
        .OnComplete([this, direction] { PulseTo(-direction); })
        .Seek(std::min(skippedSeconds, latest));
}

void SparkAnimation_02::SetColor(Color color) {
    Get<Image>()->SetColor(color.WithAlpha(0.2f));
}

Routine SparkAnimation_02::Live() {
    sceneObject()->SetAngle(Random::Range(0.f, 359.f));
    sceneObject()->SetLocalScale(0.6f);
    const float size = Random::Range(0.8f, 1.1f);
    spin_ = Random::Range(10.f, 30.f);
    // The sign picks the way it turns; the speed stays between 10 and 30 degrees a second.
    spin_ *= Math::Sign(Random::Range(-1.f, 1.f));
    const float magnitude = Random::Range(0.1f, 0.3f);
    const float seconds = Random::Range(0.4f, 0.8f);

    co_await Tween::Scale(sceneObject(), size + magnitude, seconds).SetEase(Ease::InOutSine);
    // Not awaited, so the fade runs alongside the shrinking and both take the same time before the
    // object is destroyed.
    Tween::Fade(Get<Image>(), 0, seconds).SetEase(Ease::Linear);
    co_await Tween::Scale(sceneObject(), size - magnitude, seconds).SetEase(Ease::InOutSine);
    sceneObject()->Destroy();
}

void BuildPulsingSpark(Ref<SceneObject> root) {
    AddSparkImage(root, 24);
    root->Add<SparkAnimation_01>();
}

void BuildFadingSpark(Ref<SceneObject> root) {
    AddSparkImage(root, 96);
    root->Add<SparkAnimation_02>();
}
