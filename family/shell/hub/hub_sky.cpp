/*
 * Moves the clouds and stars a little in every frame. Both kinds of cloud add a drift of their own
 * to the speed of the hub's list, and wrap round once out of sight. A star fades towards an
 * opacity that a repeating timer draws anew.
 */
#include "family/shell/hub/hub_sky.h"

#include <algorithm>
#include <cmath>

#include "platform/async/delayed_call.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/snap_list.h"
#include "platform/ui/graphics/image.h"

void RadialCloud::OnUpdate() {
    const float seconds = Time::deltaTime();
    // As a signed angle, so that 350 counts as -10 and can be compared with the limit on either
    // side.
    const float before = Math::DeltaAngle(0, sceneObject()->localAngle());
    // A list moving right at 500 units a second gives 1 - 500 * 0.02 = -9 degrees a second.
    const float speed = angularSpeed - scrollList->velocity().x * scrollVelocityRatio;
    // Pulls the step back by a share that grows with the frame's length: at 0.1 seconds a step of
    // 0.1 degrees becomes 0.09.
    float angle = Math::Lerp(before + speed * seconds, before, lerpSpeed * seconds);
    if (std::abs(angle) > offscreenAngle) angle = -Math::Sign(angle) * offscreenAngle;
    sceneObject()->SetLocalAngle(angle);
}

void LinearCloud::OnUpdate() {
    const float offscreenX = Canvas::Of(sceneObject())->uiRect()->width();
    Vec3 position = sceneObject()->localPosition();
    position.x +=
        Time::deltaTime() * (scrollList->velocity().x * scrollVelocityRatio - idleMovementSpeed);
    // Only the left end wraps. A cloud blown past the right end is held there until it drifts
    // back.
    position.x = position.x <= -offscreenX ? offscreenX : std::min(position.x, offscreenX);
    sceneObject()->SetLocalPosition(position);
}

void SmallStar::OnStart() {
    Vec3 scale = sceneObject()->localScale();
    const float stretch = Random::Range(0.75f, 1.25f);
    (Random::Value() > 0.5f ? scale.x : scale.y) = stretch;
    sceneObject()->SetLocalScale(scale * Random::Range(0.5f, 2.f));
    sceneObject()->SetLocalAngle(Random::Range(0, 360));
    Get<Image>()->SetColor(Color::white.WithAlpha(Random::Range(0.5f, 0.75f)));
    RandomizeTwinkling();
}

// About a third of the draws light the star fully, a third put it out, and the rest land between.
// At 0.1 to 0.3 a second a full fade takes over three seconds, so a new target may come before the
// old one is reached.
void SmallStar::RandomizeTwinkling() {
    const float draw = Random::Value();
    targetAlpha_ = draw > 0.65f ? 1 : draw < 0.35f ? 0 : Random::Range(0.25f, 0.75f);
    incrementSpeed_ = Random::Range(0.1f, 0.3f);
    CallAfter(this, Random::Range(1, 5), [this] { RandomizeTwinkling(); });
}

void SmallStar::OnUpdate() {
    const auto image = Get<Image>();
    image->SetAlpha(
        Math::MoveTowards(image->alpha(), targetAlpha_, incrementSpeed_ * Time::deltaTime()));
}
