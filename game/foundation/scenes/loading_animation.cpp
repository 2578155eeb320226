/*
 * Runs a ring of stars that light up in turn while its object is enabled. Enabling makes the stars
 * from the template and starts an endless routine that lights one star every 1 / speed seconds.
 * When a star's lighting tint ends, it calls for the dimming of that same star. Disabling destroys
 * the stars, so the next enabling builds the ring anew.
 */
#include "game/foundation/scenes/loading_animation.h"

#include "game/foundation/objects/object_extensions.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/widgets/elements.h"

namespace {

constexpr float jumpSeconds = 0.3f;
constexpr float punch = 0.3f;

}  // namespace

void LoadingAnimation::OnEnable() {
    stars_.clear();
    for (int i = 0; i < starCount; i++) {
        const auto star = loadingStarTemplate.Instantiate(sceneObject());
        star->SetLocalPosition(GetPos(i, radius));
        stars_.push_back(star->Get<Image>());
    }
    // With no stars, the routine would index an empty list and take a remainder by zero.
    if (starCount > 0) StartRoutine(LightInTurn());
}

void LoadingAnimation::OnDisable() {
    StopAllRoutines();
    for (const Ref<Image>& star : stars_) Tween::KillAll(star);
    ExtensionMethods::DestroyChildren(sceneObject());
}

Routine LoadingAnimation::LightInTurn() {
    for (int i = 0;; i = (i + 1) % std::ssize(stars_)) {
        Light(i);
        co_await Seconds(1 / speed);
    }
}

void LoadingAnimation::Light(int index) {
    const Ref<Image>& star = stars_[index];
    Tween::CompleteAll(star);
    Tween::PunchScale(star->sceneObject(), Vec3(punch), 1 / speed);
    Tween::LocalMove(star->sceneObject(), GetPos(index, radius + bounce), jumpSeconds);
    star->uiRect()->SetSize(Vec2(starSize));
    Tween::Tint(star, activeColor, 1 / speed).SetTarget(this).OnComplete([this, index] {
        Dim(index);
    });
}

void LoadingAnimation::Dim(int index) {
    const Ref<Image>& star = stars_[index];
    Tween::LocalMove(star->sceneObject(), GetPos(index, radius), jumpSeconds).SetEase(Ease::InQuad);
    // Only the colour waits; the move inwards starts at once. With 3 stars at a time and speed 6,
    // the delay is 2 / 6 s; with 1 or 2 stars it is one step, 1 / 6 s.
    Tween::Tint(star, defaultColor, 1 / speed)
        .SetEase(Ease::InQuad)
        .SetDelay(std::max(1, starsEnabledAtTheSameTime - 1) / speed);
}

// Turns a point straight above the middle by a negative angle: star 2 of 8 gets -90 degrees, which
// puts it on the right.
Vec2 LoadingAnimation::GetPos(int index, float distance) const {
    return Math::Rotated({0, distance}, -360.f * index / starCount);
}

void BuildLoadingAnimation(Ref<SceneObject> root) {
    // The template and the ring share this, because Light() sets the size again and a different
    // value would make the star jump.
    constexpr float starSize = 48;
    const auto rect = AddRect(root, "Ring", Place::Center({200, 200}));
    const auto ring = rect->sceneObject()->Add<LoadingAnimation>();
    ring->starCount = 8;
    ring->starsEnabledAtTheSameTime = 3;
    ring->radius = 68;
    ring->bounce = 12;
    ring->speed = 6;
    ring->starSize = starSize;
    ring->activeColor = Theme::sunny;
    ring->defaultColor = Theme::track;
    ring->loadingStarTemplate = Template("Loading Star", [](Ref<SceneObject> star) {
        star->Add<Image>("foundation/marks/star", Theme::track)->pickable = false;
        UiRect::Of(star)->SetSize(Vec2(starSize));
    });
}
