/*
 * Makes four stars and sets them on a flattened ring, first on creation and then at each update
 * that is not suspended. Turning, rocking and pulsing are all worked out from one running time, so
 * a suspended ring stands still and goes on from the same spot.
 */
#include "game/level/effects/headace_animation.h"

#include <cmath>

#include "game/foundation/layers.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/widgets/theme.h"

namespace {
constexpr int starCount = 4;
constexpr float starSize = 0.5f;
constexpr float pulseSeconds = 0.5f;
/// The ring is seen from a little above.
constexpr float restingTilt = 15;
}  // namespace

void HeadaceAnimation::OnCreate() {
    for (int i = 0; i < starCount; i++) {
        stars_.push_back(sceneObject()->AddChild("Star"));
        const auto picture = stars_.back()->Add<SpriteRenderer>("level/effects/star", 100);
        picture->SetSortingLayer(SortingLayers::characters);
        picture->SetColor(Theme::sunny);
    }
    PlaceStars();
    SuspensionManager::Register(this);
}

void HeadaceAnimation::OnUpdate() {
    if (isSuspended_) return;
    time_ += Time::deltaTime();
    PlaceStars();
}

void HeadaceAnimation::PlaceStars() {
    // The sine of the tilt is the ring's height as a share of its width: about 0.26 at 15 degrees,
    // and between 0.17 and 0.34 as it rocks by 5.
    const float depth = std::sin(glm::radians(restingTilt + amount * std::sin(time_ * speed * 10)));
    for (int i = 0; i < starCount; i++) {
        const float turns = time_ * speed + static_cast<float>(i) / starCount;
        stars_[i]->SetLocalPosition(Math::Rotated({radius, 0}, turns * 360) * Vec2(1, depth));
        // A star shrinks for half a second and grows for another; the odd ones run a quarter of
        // that cycle ahead.
        const float pulse = Math::PingPong(time_ / pulseSeconds + (i % 2) * 0.5f, 1);
        stars_[i]->SetLocalScale(starSize * Math::Lerp(1.f, 0.75f, pulse));
    }
}
