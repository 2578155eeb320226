/*
 * Drives a plant through states that share it as their parent and hand over to one another with
 * SetState. Pushing wakes a sleeper, awake passes to idle after a while, and idle leads to
 * spitting or back to sleep. Prey and snap fall back to idle, while drag and vomit end in awake.
 * Snap, drag and vomit all restart the one snap cooldown, which the snap state keeps.
 */
#include "game/obstacles/plant/plant_states.h"

#include <utility>

#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/layers.h"
#include "game/foundation/numbers/cone_cast_helper.h"
#include "game/foundation/numbers/math_is_hard.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word.h"
#include "game/obstacles/plant/plant.h"
#include "game/obstacles/plant/plant_body.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/touches.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace Tamrion::Plant {

namespace {

constexpr float wakeupDispleasureThreshold = 300;
constexpr float calmingPerSecond = 100;
constexpr float breathSeconds = 3;

constexpr float dislikedVomitTime = 2;
constexpr float vomitTime = 4;
constexpr float sleepThreshold = 3;
constexpr float straighteningSpeed = 8;
constexpr float preyTurningSpeed = 2;

constexpr float snapAngle = 30;
constexpr float snapCooldown = 3;
constexpr float shortestSnap = 1.5f;

constexpr float dragBeyondSnap = 2;
constexpr float dragSpeed = 5;
constexpr float shakeDistance = 1.5f;
constexpr float shakeAngle = 30;

constexpr float spitSpeed = 40;
constexpr float spitAngle = 30;
constexpr float longestSpitPause = 0.2f;

}  // namespace

void PlantSleep::OnEnter() {
    currentDispleasure_ = 0;
    // With no last breath, the first update breathes at once.
    lastBreath_.reset();
    State::OnEnter();
}

void PlantSleep::OnUpdate() {
    const float pushed =
        Helpers::Extensions::Floor(glm::distance(parent->startPosition(), parent->position()), 10);
    if (pushed > 0) {
        currentDispleasure_ += pushed;
    } else if (currentDispleasure_ > 0) {
        // Left alone, the plant forgets a displeasure of 200 in two seconds, so pushes have to
        // follow closely to add up to a waking.
        currentDispleasure_ -= calmingPerSecond * Time::deltaTime();
    }
    if (currentDispleasure_ > wakeupDispleasureThreshold)
        return parent->SetState(parent->states.awake);
    State::OnUpdate();

    // The wait equals the length of a breath, so one breath follows another without overlapping.
    if (lastBreath_ && Time::time() - *lastBreath_ <= breathSeconds) return;
    lastBreath_ = Time::time();
    parent->sceneObject()->GetInChildren<PlantSize>()->Breath(breathSeconds);
}

void PlantAwake::OnEnter() {
    timeSpentWakingUp_ = 0;
    State::OnEnter();
}

void PlantAwake::OnUpdate() {
    timeSpentWakingUp_ += Time::deltaTime();
    if (timeSpentWakingUp_ > timeToWakeUp) parent->SetState(parent->states.idle);
}

void PlantIdle::OnEnter() {
    spitTimer_ = timeSpentLoithering_ = 0;
    State::OnEnter();
}

void PlantIdle::OnUpdate() {
    const float step = Time::deltaTime();
    parent->TurnTowards(parent->startUp(), straighteningSpeed * step);
    // Both kinds of spitting share one timer, which is not reset between them. If a disliked
    // Verozero turns up after three seconds with liked ones, the limit of 2 is already passed and
    // it is thrown out at once.
    if (parent->stomach.ContainsDislikedVerozeros(parent->vowelPreference())) {
        spitTimer_ += step;
        if (spitTimer_ >= dislikedVomitTime) parent->states.vomit->VomitAllDislikedVerozeros();
    } else if (!parent->stomach.verozeros.empty()) {
        spitTimer_ += step;
        if (spitTimer_ >= vomitTime) parent->states.vomit->VomitAllVerozeros();
    } else {
        parent->TurnTowards(parent->startUp(), step);
        // Only Verozeros are asked about above, so a plant that holds nothing but words also falls
        // asleep.
        timeSpentLoithering_ += step;
        if (timeSpentLoithering_ > sleepThreshold) parent->SetState(parent->states.sleep);
    }
    State::OnUpdate();
}

bool PlantPrey::CheckActive() const {
    return parent->PreferredVerozerosInRadius(activationDistance);
}

void PlantPrey::OnUpdate() {
    const auto prey = parent->GetClosestPreferredVerozeroWithinRadius(activationDistance);
    // The same distance as in CheckActive, so the hunt ends once no liked Verozero is within it.
    if (!prey) return parent->SetState(parent->states.idle);
    parent->TurnTowards(prey->bounds().center() - parent->position(),
                        preyTurningSpeed * Time::deltaTime());
    State::OnUpdate();
}

bool PlantSnap::CheckActive() const {
    return Time::time() >= nextSnapTime_ &&
           IsPreyAbove(LayerMask::Of(Layers::PLAYER_LAYER, Layers::WORD));
}

// A plant that likes everything takes any hit. For the others the order of the hits counts: a word
// that comes before a liked Verozero calls off the snap, while a disliked Verozero is passed over.
bool PlantSnap::IsPreyAbove(LayerMask layers) const {
    for (const RayHit& hit : Helpers::ConeCastHelper::ConeCastAll(
             parent->position(), parent->up(), snapDistance, snapAngle, layers)) {
        if (parent->vowelPreference().empty()) return true;
        if (hit.collider->sceneObject()->layer() == Layers::WORD) return false;
        if (parent->IsObjectValid(hit.collider->sceneObject())) return true;
    }
    return false;
}

void PlantSnap::ResetSnapTime() {
    nextSnapTime_ = Time::time() + snapCooldown;
}

void PlantSnap::OnEnter() {
    activeTime_ = 0;
    parent->SetMouthOpen(true);
    // The lunge is made by moving the anchor of the spring, which pulls the head after it. OnExit
    // has to put it back.
    parent->MoveSpringConnectedAnchor(
        useCurrentPosition ? parent->position() : parent->startPosition(), realDistance);
    // The cooldown runs from the start of the lunge, so its own length counts towards the three
    // seconds.
    ResetSnapTime();
    State::OnEnter();
}

void PlantSnap::OnUpdate() {
    activeTime_ += Time::deltaTime();
    // Lasts at least 1.5 seconds, then for as long as prey is ahead. Words are left out here, so
    // they can set off a snap but not prolong it.
    if (activeTime_ >= shortestSnap && !IsPreyAbove(LayerMask::Of(Layers::PLAYER_LAYER)))
        parent->SetState(parent->states.idle);
    State::OnUpdate();
}

void PlantSnap::OnExit() {
    parent->SetMouthOpen(false);
    parent->RestoreSpringConnectedAnchor();
    State::OnExit();
}

void PlantDrag::TryActivate(const Touch& gesture) {
    // A finger that is set means a drag is under way, so a second touch is ignored.
    if (fingerIndex_ || parent->isSuspended()) return;
    if (!gesture.pickedObject || !gesture.pickedObject->IsWithin(parent->sceneObject())) return;
    if (parent->stomach.count() > 0) return parent->states.vomit->VomitStomachContents();
    // Noted before the switch, since the handlers that OnEnter subscribes answer to this finger
    // only.
    fingerIndex_ = gesture.fingerIndex;
    parent->SetState(parent->states.drag);
}

void PlantDrag::OnEnter() {
    if (const auto camera = CameraController::current()) {
        camera->RemoveAllTargets();
        camera->AddTarget(parent->sceneObject());
    }
    parent->SetMouthOpen(true);
    Helpers::EventHelper::onSwitchedToPlant.Raise(parent);
    // Without a direction, IsShake can't take the first move for a turn.
    previousDirection_ = {};
    previousPosition_ = parent->position();
    Touches::onTouchDown.Subscribe(this, &PlantDrag::OnTouchDown);
    Touches::onTouchUp.Subscribe(this, &PlantDrag::OnTouchUp);
    State::OnEnter();
}

void PlantDrag::OnTouchDown(const Touch& gesture) {
    if (parent->isSuspended() || fingerIndex_ != gesture.fingerIndex) return;
    const Vec2 finger = GestureExtensions::ToWorldPoint(gesture);
    const Vec2 start = parent->startPosition();
    // 8.5 + 2 = 10.5 by default, measured from where the head rests. A finger further away still
    // sets the direction.
    const float range = parent->states.snap->snapDistance + dragBeyondSnap;
    parent->TurnTowards(finger - parent->position(), 1);
    // Taken before the move, as IsShake measures its way from here.
    previousPosition_ = parent->position();
    parent->MoveToPosition(start + Math::ClampLength(finger - start, range), dragSpeed);
}

void PlantDrag::OnTouchUp(const Touch& gesture) {
    if (fingerIndex_ != gesture.fingerIndex) return;
    // While suspended the lift is only noted, and OnUnsuspended ends the drag later.
    fingerIsGone_ = true;
    if (!parent->isSuspended()) parent->SetState(parent->states.awake);
}

void PlantDrag::OnUnsuspended() {
    if (fingerIsGone_) parent->SetState(parent->states.awake);
}

void PlantDrag::OnExit() {
    parent->SetMouthOpen(false);
    parent->states.snap->ResetSnapTime();
    fingerIndex_.reset();
    fingerIsGone_ = false;
    // These touch events are shared by the whole game, so the subscriptions must not outlive the
    // drag.
    Touches::onTouchDown.Unsubscribe(this);
    Touches::onTouchUp.Unsubscribe(this);
    State::OnExit();
}

// Each call also stores the new direction, so ask once per move: a second call would compare the
// way with itself. After going right, a way of 2 straight up is a shake, at 90 degrees and more
// than 1.5 long; a way of 1 is not.
bool PlantDrag::IsShake(Vec2 targetPosition) {
    const Vec2 way = targetPosition - previousPosition_;
    const Vec2 before = std::exchange(previousDirection_, Math::Normalized(way));
    return before != Vec2(0) && Math::Angle(way, before) > shakeAngle &&
           glm::length(way) > shakeDistance;
}

void PlantVomit::Begin(Choice choice) {
    // The state comes first because Spit ends by switching to awake. With nothing to throw, it
    // could otherwise do so before vomit was entered.
    parent->SetState(parent->states.vomit);
    parent->StartRoutine(Spit(choice));
}

// The pauses are random, up to 0.2 seconds, so five things are out within about a second.
Routine PlantVomit::Spit(Choice choice) {
    while (SpitOutNext(choice)) co_await parent->Pause(Random::Range(0.f, longestSpitPause));
    parent->SetState(parent->states.awake);
}

// Throws one thing and tells whether there was one, which is what ends the loop in Spit. Verozeros
// get their turn only when no fitting word is left.
bool PlantVomit::SpitOutNext(Choice choice) {
    PlantStomach& stomach = parent->stomach;
    const std::string& key = parent->vowelPreference();
    Ref<Component> thing;
    if (choice.words) {
        thing = choice.onlyDisliked ? stomach.RemoveNextDislikedWord(key)
                                    : stomach.words.RemoveAtIndex(0);
    }
    if (!thing) {
        thing = choice.onlyDisliked ? stomach.RemoveNextDislikedVerozero(key)
                                    : stomach.verozeros.RemoveAtIndex(0);
    }
    if (thing) Throw(thing->sceneObject());
    return static_cast<bool>(thing);
}

void PlantVomit::Throw(const Ref<SceneObject>& thing) const {
    // The thing appears inside the head, so collisions are ignored before it is put there;
    // otherwise it would bump into the plant on its way out.
    parent->TemporarilyIgnoreCollision(thing);
    thing->SetPosition(Vec3(parent->position(), 0));
    thing->Get<Body>()->SetVelocity(GetEjectionVelocity());
}

Vec2 PlantVomit::GetEjectionVelocity() const {
    // Up to 15 degrees to either side of where the head points.
    return Helpers::Extensions::RotateRandom(parent->up(), -spitAngle / 2, spitAngle / 2) *
           spitSpeed;
}

void PlantVomit::OnExit() {
    // Keeps the plant from snapping straight away at what it has just thrown out.
    parent->states.snap->ResetSnapTime();
    State::OnExit();
}

}  // namespace Tamrion::Plant
