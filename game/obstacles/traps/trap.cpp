/*
 * Runs a trap from the eaten bait to the release of its captives. OnUpdate notices that the bait
 * is gone and calls Trigger, which pulls the door shut and schedules SealDoor to catch whoever is
 * inside. A touch then brings up the puzzle, and OnUnlocked undoes the seal, frees the captives
 * and pays. The door's mass doubles as the mark of a sealed trap. Suspension stores a snapshot of
 * the machinery, whose presence is also the suspended state.
 */
#include "game/obstacles/traps/trap.h"

#include "game/foundation/objects/trappable.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/level/words/word.h"
#include "game/obstacles/coin_prize.h"
#include "game/obstacles/obstacle_population.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"

namespace {

constexpr float secondsUntilSeal = 0.75f;
/// Now and then the door slams.
constexpr float slamChance = 0.33f;
constexpr float slamFrequency = 10;
constexpr float looseMass = 1;
constexpr float sealedMass = 50;
/// Whoever cannot be seen from here is outside the walls.
constexpr Vec3 sightPoint{2, -1.5f, 0};
constexpr float sightMargin = 0.1f;

}  // namespace

void Trap::OnCreate() {
    // OnUnlocked needs the open anchor and the first frequency again, and Trigger overwrites both
    // on the spring.
    anchorOpen_ = spring->anchor();
    startSpringFrequency_ = spring->frequency();
    // A mirrored trap would show its letter reversed, so the letter is flipped back.
    if (const auto& letter = bait->sceneObject(); letter->worldScale().x < 0)
        letter->SetLocalScale(letter->localScale() * Vec3(-1, 1, 1));
    SuspensionManager::Register(this);
}

void Trap::RegisterSelf() {
    if (ObstaclePopulation::instance) ObstaclePopulation::instance->RegisterTrap(this);
}

void Trap::SetVowel(const std::string& newVowel) {
    bait->SetText(newVowel);
    vowel = newVowel;
    InitTrapTest();
}

bool Trap::isClosed() const {
    // Sealing sets the mass to 50 and unlocking sets it to 1, so the limit of 49 tells them apart
    // with room for rounding.
    return door && door->mass() >= sealedMass - 1;
}

void Trap::OnUpdate() {
    if (!solved_ && !triggered_ && !bait->sceneObject()->activeInHierarchy()) Trigger();
}

void Trap::Trigger() {
    triggered_ = true;
    // With its anchor on the connected anchor, the spring draws the door shut instead of holding
    // it open.
    spring->SetAnchor(spring->connectedAnchor());
    spring->SetFrequency(Random::Value() < slamChance ? slamFrequency : startSpringFrequency_);
    touchableArea->SetActive(true);
    CallAfter(this, secondsUntilSeal, [this] { SealDoor(); });
    onTriggered.Raise();
}

void Trap::SealDoor() {
    // The puzzle can be solved within the 0.75 seconds before sealing. Going on would make the
    // opened door heavy and catch someone again.
    if (solved_) return;
    door->SetMass(sealedMass);
    for (const auto& collider : GetCollidersInside()) {
        if (const auto captive = collider->Get<ITrappable>()) {
            captive->TrapInTrap(this);
            trappedObjects_.push_back(captive);
        }
    }
    if (!trappedObjects_.empty()) onObjectsTrapped.Raise(trappedObjects_);
    onLocked.Raise();
}

std::vector<Ref<Collider>> Trap::GetCollidersInside() const {
    auto found = Physics::OverlapAll(QueryShape::Box(trapZone->bounds().center(), trapZone->size()),
                                     trappableLayers);
    const Vec2 eye(sceneObject()->TransformPoint(sightPoint));
    // The zone is switched off so that the rays below cannot hit it.
    trapZone->SetEnabled(false);
    std::erase_if(found, [&](const Ref<Collider>& collider) {
        const Vec2 way = collider->bounds().center() - eye;
        // So close to the eye, the shortened ray would have no length left.
        if (glm::length(way) <= sightMargin) return false;
        // The ray ends 0.1 short of the target: for a centre 1.5 away it is 1.4 long. A hit on the
        // cage layer means a wall lies between, and the collider is dropped.
        const RayHit hit = Physics::Raycast(eye, way, glm::length(way) - sightMargin,
                                            LayerMask::Of(Layers::CAGE_LAYER));
        if (!hit) return false;
        const auto& wall = hit.collider->sceneObject();
        Log::Info("{} : {}", wall->name, wall->siblingIndex());
        return true;
    });
    trapZone->SetEnabled(true);
    return found;
}

void Trap::OnTouched() {
    if (triggered_ && !isSuspended()) AttemptToUnlock();
}

void Trap::OnUnlocked() {
    solved_ = true;
    // The member list is emptied before the captives are freed, so the loop runs over a list of
    // its own.
    auto released = std::exchange(trappedObjects_, {});
    std::erase_if(released, [](const Ref<ITrappable>& captive) { return !captive; });
    for (const auto& captive : released) captive->FreeFromTrap(this);

    PayCoins({trapZone->bounds().center(), 0}, prize);
    SaveManager::currentProfile()->curriculum.numberOfVerozerosReleased++;
    spring->SetAnchor(anchorOpen_);
    spring->SetFrequency(startSpringFrequency_);
    door->SetMass(looseMass);
    door->SetKinematic(false);

    if (!released.empty()) onObjectsReleased.Raise(released);
    onOpened.Raise();
}

void Trap::SetSuspended(bool suspended) {
    // A repeated call must do nothing: a second snapshot would record parts that are already held
    // still, and there is none to apply when not suspended.
    if (suspended == isSuspended()) return;
    if (suspended) {
        snapshot_.emplace(*sceneObject());
    } else {
        // The exchange clears snapshot_ before Apply runs, so isSuspended is already false by
        // then.
        std::exchange(snapshot_, std::nullopt)->Apply();
    }
}
