/*
 * Runs a plant's head as a body on a spring, steered by a state machine. Each physics step updates
 * the current state, fires the transitions and carries the stomach's contents along with the head.
 * The states call the movement, mouth and search methods here, and the open mouth feeds what it
 * touches into the stomach. A plant registers and disables itself when it starts, and Init brings
 * it to life or hides it. Suspension stores the physics of body and spring, and its end puts them
 * back.
 */
#include "game/obstacles/plant/plant.h"

#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/layers.h"
#include "game/foundation/state_machine/triggers.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word.h"
#include "game/obstacles/nearest_verozero.h"
#include "game/obstacles/obstacle_population.h"
#include "game/obstacles/plant/plant_preference.h"
#include "platform/async/delayed_call.h"
#include "platform/core/time.h"
#include "platform/input/touches.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/text/unicode.h"
#include "platform/text/url.h"

namespace Tamrion::Plant {

using namespace FiniteStateMachine;

namespace {

constexpr auto edibleLayers = LayerMask::Of(Layers::PLAYER_LAYER, Layers::WORD);
constexpr float topSpeed = 22;
constexpr float viewMargin = 0.1f;
constexpr float passingThroughSeconds = 1;
constexpr float bossReach = 1.5f;

}  // namespace

// Reports on every contact step and not just on entry, so something already inside when the mouth
// opens is caught too. The check of isEnabled is what makes SetMouthOpen work.
void PlantMouth::OnTriggerStay(const Ref<Collider>& other) {
    if (isEnabled() && edibleLayers.Has(other->sceneObject()->layer()))
        onTriggerEntered.Raise(other);
}

void Plant::OnCreate() {
    QuickSuspendBase::OnCreate();
    body_ = Get<Body>();
    spring_ = Get<SpringJoint>();
    preference_ = Get<PlantPreference>();
    mouth_ = sceneObject()->GetInChildren<PlantMouth>();
    mouth_->onTriggerEntered.Subscribe(this, &Plant::Eat);
    SetMouthOpen(false);
    startPosition_ = position();
    startUp_ = up();
    RestoreSpringConnectedAnchor();

    // The order is that of the fields in States. The states must exist before the transitions are
    // set up, since those refer to them.
    states = {std::make_shared<PlantDrag>(this),  std::make_shared<PlantIdle>(this),
              std::make_shared<PlantPrey>(this),  std::make_shared<PlantSnap>(this),
              std::make_shared<PlantVomit>(this), std::make_shared<PlantSleep>(this),
              std::make_shared<PlantAwake>(this)};
    SetupStateTransitions(stateMachine_.emplace(states.sleep));
}

void Plant::SetupStateTransitions(StateMachine& machine) {
    machine.AddTransition<Triggers::OnFixedUpdate>(states.idle, states.snap,
                                                   [this] { return states.snap->CheckActive(); });
    machine.AddTransition<Triggers::OnUnsuspended>(states.drag, states.idle);
}

// Replaces the base transitions and does not add to them: here idle leads to prey, and prey either
// to snap or back to idle.
void BigPlant::SetupStateTransitions(StateMachine& machine) {
    machine.GetOrCreateTransitionManager<Triggers::OnFixedUpdate>()
        .AddTransition(states.idle, states.prey, [this] { return states.prey->CheckActive(); })
        .AddTransition(states.prey, states.snap, [this] { return states.snap->CheckActive(); })
        .AddTransition(states.prey, states.idle, [this] { return !states.prey->CheckActive(); });
    // The reach has to be applied before realDistance is copied. For a boss, a snapDistance of 4
    // makes both 6.
    if (sizeClass == SizeClass::Boss) states.snap->snapDistance *= bossReach;
    states.snap->realDistance = states.snap->snapDistance;
}

void Plant::OnEnable() {
    Touches::onTouchStart.Subscribe(states.drag.get(), &PlantDrag::TryActivate);
}

void Plant::OnDisable() {
    Touches::onTouchStart.Unsubscribe(states.drag);
}

void Plant::OnStart() {
    if (ObstaclePopulation::instance) ObstaclePopulation::instance->RegisterPlant(this);
    // Disabling itself also drops the touch subscription, until Init enables it again.
    SetEnabled(false);
}

void Plant::Init(bool active) {
    sceneObject()->SetActive(active);
    SetEnabled(active);
    if (!active) return;
    // Only a plant that shows gets this far. The leaves wait for onInit to set themselves up.
    states.snap->ResetSnapTime();
    onInit.Raise();
}

void Plant::OnPhysicsStep() {
    if (isSuspended()) return;
    stateMachine_->Update();
    stateMachine_->Trigger<Triggers::OnFixedUpdate>();
    stomach.MoveContentsToPosition(sceneObject()->position());

    const auto camera = CameraManager::instance;
    // Without a camera the plant stays undiscovered and tries again at the next step. Once seen,
    // it raises the event a single time.
    if (discovered_ || !camera || !camera->IsWithinView(sceneObject()->position(), viewMargin))
        return;
    discovered_ = true;
    Helpers::EventHelper::onPlantDiscovered.Raise(this);
}

void Plant::OnSuspended() {
    // The snapshots are taken before the states hear of it, so nothing they do in response gets
    // into them.
    suspendedBody_.emplace(*body_, true);
    suspendedSpring_.emplace(*spring_, true);
    stateMachine_->Trigger<Triggers::OnSuspended>();
}

void Plant::OnUnsuspend() {
    // Needs an earlier OnSuspended, because the snapshots are empty until then. Physics is
    // restored first, so that the states react to a plant that moves again.
    suspendedBody_->Apply(*body_);
    suspendedSpring_->Apply(*spring_);
    stateMachine_->Trigger<Triggers::OnUnsuspended>();
    states.drag->OnUnsuspended();
}

Ref<CircleCollider> Plant::mainCollider() const {
    return Get<CircleCollider>();
}

const std::string& Plant::vowelPreference() const {
    return preference_->preference();
}

void Plant::TurnTowards(Vec2 direction, float share) {
    // A share of 1 turns it all the way, and 0.25 turns it by 20 when it is 80 off.
    sceneObject()->SetAngle(sceneObject()->angle() + Math::SignedAngle(up(), direction) * share);
}

void Plant::MoveToPosition(Vec2 targetPosition, float speed) {
    // The speed is a factor on the remaining distance, so the head slows down as it arrives: 3
    // units away at a factor of 5 gives 15.
    Vec2 velocity = (targetPosition - position()) * speed;
    // It gets away from its resting place all the faster.
    const float away = glm::min(1.f, glm::distance(position(), startPosition_));
    // The limit is 22 from one unit away onwards and 44 at half a unit. Exactly at the resting
    // place there is no limit, which also avoids dividing by zero.
    if (away > 0) velocity = Math::ClampLength(velocity, topSpeed / away);
    body_->SetVelocity(velocity);
}

void Plant::MoveSpringConnectedAnchor(Vec2 from, float distance) {
    spring_->SetConnectedAnchor(from + up() * distance);
}

void Plant::RestoreSpringConnectedAnchor() {
    spring_->SetConnectedAnchor(startPosition_);
}

void Plant::SetMouthOpen(bool open) {
    mouth_->SetEnabled(open);
}

void Plant::Eat(const Ref<Collider>& other) {
    if (isSuspended()) return;
    // A word of several letters is split and not swallowed. Its letters can be eaten by later
    // contact reports while the mouth stays open.
    if (const auto word = other->Get<Word>(); word && word->numberOfLetters() > 1)
        return word->SplitWord();
    CaptureObject(other->sceneObject());
}

bool Plant::CaptureObject(const Ref<SceneObject>& object) {
    if (!edibleLayers.Has(object->layer())) return false;
    if (const auto verozero = object->Get<Verozero>()) return stomach.verozeros.Add(verozero);
    const auto word = object->Get<Word>();
    return word && stomach.words.Add(word);
}

void Plant::TemporarilyIgnoreCollision(const Ref<SceneObject>& other) {
    // Runs twice, and the other object may be gone by the second time. Its colliders are looked up
    // afresh, inactive ones included, so that one switched off in between still gets its
    // collisions back.
    const auto ignore = [this, other](bool on) {
        if (!other) return;
        for (const auto& own : sceneObject()->GetAllInChildren<Collider>()) {
            for (const auto& theirs : other->GetAllInChildren<Collider>(Inactive::Include))
                Physics::IgnoreCollision(own, theirs, on);
        }
    };
    ignore(true);
    CallAfter(this, passingThroughSeconds, [ignore] { ignore(false); });
}

Routine Plant::Pause(float seconds) const {
    // Time only counts down in frames without suspension. Zero or less ends without waiting for a
    // frame.
    while (seconds > 0) {
        co_await NextFrame();
        if (!isSuspended()) seconds -= Time::deltaTime();
    }
}

bool Plant::IsVerozeroValid(const Verozero& verozero) const {
    // Only the Verozero's key is lowered, so the preference has to be in lower case to match. An
    // empty preference accepts everyone.
    const std::string& liked = vowelPreference();
    const std::string key = Unicode::ToLower(verozero.verozeroKey);
    if (liked.empty() || key == liked) return true;
    // The trio goes with every letter beyond the plain alphabet.
    if (key == "$" && Url::Escape(liked).size() > 1) return true;
    return key == VerozeroHelper::GetVerozeroKeyByVowel(liked, CurrentLanguage());
}

bool Plant::IsWordValid(const Word& word) const {
    return vowelPreference().empty() || Unicode::ToLower(word.text) == vowelPreference();
}

bool Plant::IsObjectValid(const Ref<SceneObject>& object) const {
    if (!edibleLayers.Has(object->layer())) return false;
    if (const auto word = object->Get<Word>()) return IsWordValid(*word);
    if (const auto verozero = object->Get<Verozero>()) return IsVerozeroValid(*verozero);
    // Anything else on these layers is acceptable only to a plant without a preference.
    return vowelPreference().empty();
}

bool Plant::VerozerosWithinRadius(float radius) const {
    return static_cast<bool>(NearestVerozero(position(), radius));
}

bool Plant::PreferredVerozerosInRadius(float radius) const {
    return static_cast<bool>(GetClosestPreferredVerozeroWithinRadius(radius));
}

Ref<Collider> Plant::GetClosestPreferredVerozeroWithinRadius(float radius) const {
    return NearestVerozero(position(), radius,
                           [this](const Verozero& verozero) { return IsVerozeroValid(verozero); });
}

}  // namespace Tamrion::Plant
