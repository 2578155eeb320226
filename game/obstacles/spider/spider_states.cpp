/*
 * What a spider does in each state, and the tests by which its transitions choose between them.
 * Idle, hide and spring leave the movement to the spring joint and only turn the spider along its
 * thread. Creep and stun take the body out of the physics and give it back on exit, while drag
 * steers its velocity and fling sends it off for good. The states reach each other through the
 * parent: idle, for one, leaves a target for creep.
 */
#include "game/obstacles/spider/spider_states.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/layers.h"
#include "game/foundation/numbers/cone_cast_helper.h"
#include "game/foundation/objects/spider_holdable.h"
#include "game/obstacles/props/stretchy_line.h"
#include "game/obstacles/spider/spider.h"
#include "game/obstacles/spider/spider_behaviour.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/render/shapes/line_renderer.h"

namespace Tamrion::Spider {

namespace {

constexpr Vec2 down{0, -1};

constexpr float lookingAngle = 45;
constexpr float hidingWidth = 6;
// Wider than hidingWidth, so that a Verozero at the edge doesn't make the spider hide and come out
// by turns: one that touches only the wider capsule changes nothing.
constexpr float safeWidth = 10;
constexpr float creepSpeed = 5;
constexpr float arrivedDistance = 0.1f;
constexpr float snatchDistance = 2;

constexpr float flingStretch = 0.9f;
constexpr float widestFlingAngle = 85;
constexpr float pulseSpeed = 16;
constexpr float flingSpeed = 100;
constexpr float flingSpin = 90;
constexpr float longestFling = 0.5f;
constexpr CameraShake::Settings crash{
    .seconds = 1, .strength = {10, 10}, .vibrato = 20, .randomness = 0.5f, .smoothTime = 0.1f};

// Just after the release the spider may be nearly still before the spring has pulled it back,
// which would pass for settled.
constexpr float shortestSpring = 0.5f;
// The cosine of the angle to straight down: 0.9 allows about 26 degrees.
constexpr float settledUprightness = 0.9f;
/// Across the thread, and along it.
constexpr Vec2 settledSpeed{0.25f, 0.1f};
constexpr float wobbleDegrees = 90;

/// The words that it could hold, in a fan along its thread.
std::vector<RayHit> HoldablesSeen(const SpiderBehaviour& spider, Vec2 from, float distance) {
    auto hits = Helpers::ConeCastHelper::ConeCastAll(from, spider.up(), distance, lookingAngle,
                                                     LayerMask::Of(Layers::WORD));
    // Not everything on the layer can be held, and the callers use the interface of what they get
    // without asking.
    std::erase_if(hits, [](const RayHit& hit) { return !hit.collider->Get<ISpiderHoldable>(); });
    return hits;
}

}  // namespace

// Looks from the top of the thread over its full reach, but takes what is nearest to the spider
// itself. On success it also sets creep's target, so it is more than a question.
bool SpiderIdle::ToCreep() {
    if (parent->spider->isHolding()) return false;
    const auto hits = HoldablesSeen(*parent, parent->anchor(), parent->reach());
    if (hits.empty()) return false;
    const RayHit nearest = std::ranges::min(hits, {}, [this](const RayHit& hit) {
        return glm::distance(hit.collider->bounds().center(), parent->position());
    });
    parent->states.creep->target = nearest.collider->sceneObject();
    return true;
}

// Undoes the shortening by hide, which has no exit of its own to do it.
void SpiderIdle::OnEnter() {
    parent->RestorePhysicsProperties();
    State::OnEnter();
}

void SpiderIdle::OnUpdate() {
    parent->RotateToWebDirection();
    State::OnUpdate();
}

// Measured round the start position, not the present one: the spider's own climb must not change
// the answer.
bool SpiderHide::IsVerozeroWithin(float width) const {
    return static_cast<bool>(Physics::Overlap(
        QueryShape::VerticalCapsule(parent->startPosition(), {width, parent->restLength()}),
        LayerMask::Of(Layers::PLAYER_LAYER)));
}

bool SpiderHide::VerozeroInRange() const {
    return IsVerozeroWithin(hidingWidth);
}

bool SpiderHide::VerozeroOutOfRange() const {
    return !IsVerozeroWithin(safeWidth);
}

void SpiderHide::OnEnter() {
    parent->spring->SetDistance(parent->hideLengthPercentage * parent->restLength());
    State::OnEnter();
}

void SpiderHide::OnUpdate() {
    parent->RotateToWebDirection();
    State::OnUpdate();
}

// With the body still in the physics, the spring would pull against the steps that OnUpdate takes.
void SpiderCreep::OnEnter() {
    Rigidbody2DSuspendables::Suspend(*parent->body);
    State::OnEnter();
}

void SpiderCreep::OnUpdate() {
    // The target can vanish, be switched off or move out of reach on the way, and is checked again
    // before each step.
    if (!target || !target->activeInHierarchy() ||
        glm::distance(target->position2D(), parent->anchor()) > parent->reach())
        return parent->SetState(parent->states.idle);

    parent->sceneObject()->SetPosition(Math::MoveTowards(parent->position(), target->position2D(),
                                                         creepSpeed * Time::deltaTime()));
    if (glm::distance(parent->position(), target->position2D()) < arrivedDistance) {
        // Held before the change to idle, which would otherwise look for something to creep to
        // again. By the time onGrabObject is raised, the spider is idle.
        parent->spider->HoldOnToObject(target->Get<ISpiderHoldable>());
        parent->SetState(parent->states.idle);
        return parent->onGrabObject.Raise();
    }
    parent->RotateToWebDirection();
    State::OnUpdate();
}

void SpiderCreep::OnExit() {
    parent->body->SetKinematic(false);
    State::OnExit();
}

// Answers for the release and for the pulsing line alike. With a reach of 11.5, the spider has to
// be more than 10.35 from the anchor, and no more than 85 degrees away from hanging straight down.
bool SpiderDrag::CanFling() const {
    return stretch_ > flingStretch && Math::Angle(parent->up(), down) < widestFlingAngle;
}

void SpiderDrag::OnEnter() {
    // What is left of an earlier drag could otherwise allow a fling before the first update.
    stretch_ = 0;
    parent->RestorePhysicsProperties();
    if (const auto camera = CameraController::current()) {
        camera->RemoveAllTargets();
        camera->AddTarget(parent->sceneObject());
    }
    Helpers::EventHelper::onSwitchedToSpider.Raise(parent->spider);
    State::OnEnter();
}

void SpiderDrag::OnUpdate() {
    const Vec2 position = parent->position();
    const Vec2 finger = GestureExtensions::ToWorldPoint(parent->gesture());
    stretch_ = glm::min(1.f, glm::distance(position, parent->anchor()) / parent->reach());
    // The speed that would bring it to the finger within this step, less the share already
    // stretched. With the finger 2 away, a step of 0.02 and a stretch of 0.5, that is 50, or 1
    // unit in the step. The clamp above keeps the factor from turning negative and pushing it
    // away.
    parent->body->SetVelocity((finger - position) / Time::deltaTime() * (1 - stretch_));
    parent->RotateToWebDirection();

    // The sine is moved to the range from 0 to 1. A pulsing thread tells the player that letting
    // go now would fling the spider.
    const auto pulse = static_cast<float>(std::sin(Time::time() * pulseSpeed) + 1) / 2;
    parent->line->Get<LineRenderer>()->SetAlpha(CanFling() ? pulse : 1);
    if (!parent->spider->isHolding()) {
        const auto hits = HoldablesSeen(*parent, position, snatchDistance);
        if (!hits.empty())
            parent->spider->HoldOnToObject(hits.front().collider->Get<ISpiderHoldable>());
    }
    State::OnUpdate();
}

void SpiderDrag::OnExit() {
    // The release may come in the middle of a pulse, with the line nearly invisible.
    parent->line->Get<LineRenderer>()->SetAlpha(1);
    State::OnExit();
}

void SpiderFling::OnEnter() {
    parent->body->SetKinematic(true);
    // Up runs down the thread, so this goes towards the anchor and past it. It is set once, before
    // the spin in OnUpdate turns up away from that direction.
    parent->body->SetVelocity(parent->up() * -flingSpeed);
    State::OnEnter();
}

void SpiderFling::OnUpdate() {
    const auto root = parent->sceneObject();
    const auto camera = CameraController::current();
    const float height = parent->position().y;
    activeTime_ += Time::deltaTime();
    root->Rotate({0, 0, flingSpin * Time::deltaTime()});
    if (camera && height > parent->anchor().y) camera->RemoveTarget(root);

    // Without a camera or a top limit, the flight is ended by its time alone.
    const bool isOut = camera && camera->limits.top && height >= *camera->limits.top + 1;
    if (activeTime_ < longestFling && !isOut) return State::OnUpdate();
    // Leaving the state comes first, so that onFling is raised before onDisable. The listeners of
    // onDisable find the object already inactive.
    parent->SetState(nullptr);
    root->SetActive(false);
    if (camera) camera->Shake(crash);
    parent->onDisable.Raise();
}

bool SpiderSpring::ToIdle() const {
    if (activeTime_ < shortestSpring || glm::dot(parent->up(), down) < settledUprightness)
        return false;
    // Turned back by the spider's angle, x is the speed across the thread and y along it. 0.2
    // across and 0.05 along counts as settled, 0.2 and 0.15 does not.
    const Vec2 speed =
        glm::abs(Math::Rotated(parent->body->velocity(), -parent->sceneObject()->angle()));
    return speed.x < settledSpeed.x && speed.y < settledSpeed.y;
}

void SpiderSpring::OnEnter() {
    // The same state object serves each spring, so its clock has to start over.
    activeTime_ = 0;
    State::OnEnter();
}

void SpiderSpring::OnUpdate() {
    activeTime_ += Time::deltaTime();
    parent->RotateToWebDirection();
    State::OnUpdate();
}

// The body is taken out of the physics so that the wobble alone turns the spider. What it held is
// dropped here, which is how a tap frees a letter.
void SpiderStun::OnEnter() {
    Rigidbody2DSuspendables::Suspend(*parent->body);
    parent->spider->DropObject();
    wobble_ = Tween::ShakeRotation(parent->sceneObject(), {0, 0, wobbleDegrees}, seconds);
    State::OnEnter();
}

void SpiderStun::OnExit() {
    // A pull can end the stun early. The tween has to go before the spider is turned back to its
    // thread, or it would go on shaking it.
    wobble_.Kill();
    parent->body->SetKinematic(false);
    parent->RotateToWebDirection();
    State::OnExit();
}

}  // namespace Tamrion::Spider
