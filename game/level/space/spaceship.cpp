/*
 * Builds the start and goal ships and runs their doors, the way in and the suction. Both ships
 * have a porch trigger that opens the doors for a Verozero and shuts them when the last one
 * leaves, except while an event holds them open. At the goal ship the doorway trigger accepts a
 * Verozero, takes it out of the child's hands and lifts it by tweens to the hold, whose trigger
 * passes it to GoalTrigger. A timer then restores one that still exists and withdraws the
 * acceptance. Once every letter is eaten, the suction area is switched on.
 */
#include "game/level/space/spaceship.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/layers.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/unicode.h"
#include "platform/tween/tween.h"

using Tamrion::Helpers::EventHelper;

namespace {

constexpr float doorSeconds = 0.55f;
constexpr float doorTravel = 1.15f;
constexpr Vec2 doorway{0, 2.7f};

constexpr float shrunkScale = 1 / 1.4f;
constexpr float scaleSeconds = 0.25f;
constexpr float centringSeconds = 0.5f;
constexpr float liftDelay = 0.55f;
constexpr float liftSeconds = 0.25f;
constexpr float liftHeight = 6;
constexpr float secondsUntilReset = 1.25f;

/// The hull is drawn over whoever is on the sorting layer behind it, and the cabin under them.
void AddShip(const Ref<SceneObject>& root, const std::string& hull, bool isGoal) {
    root->SetLayer(Layers::IGNORE_RAYCAST);
    const auto addPart = [&](const char* name, const std::string& sprite, Vec2 position,
                             int order) {
        const auto part = root->AddChild(name, position);
        part->Add<SpriteRenderer>("space/machines/" + sprite, order)
            ->SetSortingLayer(SortingLayers::background1);
        return part;
    };
    addPart("Cabin", "cabin", doorway, -1);
    addPart("Hull", hull, {}, 2);

    const auto porch = root->AddChild("Porch", doorway);
    porch->Add<CircleCollider>(3.2f)->SetTrigger(true);
    const auto visuals = porch->Add<SpaceshipVisuals>();
    visuals->isGoal = isGoal;
    visuals->leftDoor = addPart("Left Door", "ship-door", doorway, 1);
    visuals->rightDoor = addPart("Right Door", "ship-door", doorway, 1);
    visuals->rightDoor->SetLocalScale(-1, 1);
    // MoveDoors adds this to the left door's x, a move of -1.15, and subtracts it from the right
    // one's, a move of +1.15, so they part.
    visuals->distanceLeft = visuals->distanceRight = -doorTravel;
}

}  // namespace

void SpaceshipVisuals::OnEnable() {
    if (isGoal) {
        EventHelper::onAllLettersEaten.Subscribe(this, &SpaceshipVisuals::OpenForGood);
    } else {
        EventHelper::onAllVerozerosSpawned.Subscribe(this,
                                                     &SpaceshipVisuals::OnAllVerozerosSpawned);
    }
}

void SpaceshipVisuals::OnDisable() {
    EventHelper::onAllLettersEaten.Unsubscribe(this);
    EventHelper::onAllVerozerosSpawned.Unsubscribe(this);
}

void SpaceshipVisuals::OnStart() {
    // Where the doors stand shut. It must be read before OpenForGood moves them, since both
    // targets are reckoned from it.
    leftDoorPosition_ = leftDoor->localPosition().x;
    rightDoorPosition_ = rightDoor->localPosition().x;
    if (!isGoal) OpenForGood();
}

void SpaceshipVisuals::OpenForGood() {
    // OpenDoor does nothing once doorInactive_ is set, so it has to come first.
    OpenDoor();
    doorInactive_ = true;
}

void SpaceshipVisuals::OnAllVerozerosSpawned() {
    // This only lifts the lock. The doors stay open until CloseDoor is called with nobody on the
    // porch.
    allVerozerosSpawned_ = true;
    doorInactive_ = false;
}

void SpaceshipVisuals::OpenDoor() {
    if (doorInactive_) return;
    if (isGoal || allVerozerosSpawned_) AudioClipManager::Play(Sounds::Game_SpaceshipDoorOpen);
    MoveDoors(true);
}

void SpaceshipVisuals::CloseDoor() {
    if (doorInactive_ || !verozerosInside_.empty()) return;
    AudioClipManager::Play(Sounds::Game_SpaceshipDoorClose);
    MoveDoors(false);
}

void SpaceshipVisuals::MoveDoors(bool open) {
    isOpen_ = open;
    // Targets are absolute, so a door turned round halfway still ends exactly open or shut.
    Tween::LocalMoveX(leftDoor, leftDoorPosition_ + (open ? distanceLeft : 0), doorSeconds)
        .SetEase(Ease::OutBack);
    Tween::LocalMoveX(rightDoor, rightDoorPosition_ - (open ? distanceRight : 0), doorSeconds)
        .SetEase(Ease::OutBack);
}

void SpaceshipVisuals::OnTriggerEnter(const Ref<Collider>& other) {
    const auto verozero = Verozero::Of(other);
    if (!verozero) return;
    verozerosInside_.push_back(verozero);
    if (!isOpen_) OpenDoor();
}

void SpaceshipVisuals::OnTriggerExit(const Ref<Collider>& other) {
    // The erase comes first in the test so that the list is right even when the doors are shut or
    // the component is disabled.
    if (std::erase(verozerosInside_, Verozero::Of(other)) > 0 && isOpen_ && isActiveAndEnabled())
        CloseDoor();
}

void SpaceshipGoal::NotifyAllVowelsAcquired(const std::string& verozeroKey) {
    completedVowels.push_back(Unicode::ToLower(verozeroKey));
}

bool SpaceGoalTrigger::Allows(const Ref<Verozero>& verozero) const {
    return std::ranges::count(allowedToEnter_, verozero) > 0;
}

void SpaceGoalTrigger::OnTriggerEnter(const Ref<Collider>& other) {
    // Reaching the hold counts only after SpaceshipGoalSequence has accepted the Verozero at the
    // doorway.
    if (!Allows(Verozero::Of(other))) return;
    Tween::KillAll(
        other->sceneObject());  // The lift would pull one who is sent back up here again.
    GoalTrigger::OnTriggerEnter(other);
}

void SpaceshipGoalSequence::OnTriggerEnter(const Ref<Collider>& other) {
    const auto verozero = Verozero::Of(other);
    // One that is already accepted is on its way up; touching the doorway again must not start a
    // second lift and timer.
    if (!verozero || goal->Allows(verozero)) return;
    // Accepted before the lift, or the hold would turn it away on arrival.
    goal->AcceptVerozero(verozero);

    const auto pawn = verozero->dragablePawn;
    pawn->ReleaseTouch();
    pawn->interactable = false;
    pawn->frozen = true;
    pawn->BecomeWeightLess();

    const auto body = verozero->sceneObject();
    const Vec2 door = sceneObject()->position2D();
    Tween::Scale(body, shrunkScale, scaleSeconds);
    // The move ends at 0.5 s and the lift runs from 0.55 to 0.8 s, so the two do not fight over y.
    // In between it changes to the hull's sorting layer, so that the hull covers it as it rises.
    Tween::Move(body, door, centringSeconds).OnComplete([verozero] {
        verozero->SetSortingLayer(SortingLayers::background1);
    });
    Tween::MoveY(body, door.y + liftHeight, liftSeconds)
        .SetDelay(liftDelay)
        .SetEase(Ease::InFlash, 1);
    CallAfterRealTime(this, secondsUntilReset, [this, verozero] {
        // The Verozero may no longer exist when the 1.25 s are over.
        if (verozero) ResetVerozero(verozero);
    });
}

void SpaceshipGoalSequence::ResetVerozero(const Ref<Verozero>& verozero) {
    Tween::Scale(verozero->sceneObject(), 1.f, scaleSeconds);
    verozero->SetSortingLayer(SortingLayers::characters);
    const auto pawn = verozero->dragablePawn;
    pawn->ResetPawn();
    pawn->frozen = false;
    pawn->interactable = true;
    verozero->pawnAnimations->SetFacingDirection(respawnDirection);
    // Without this the doorway would go on ignoring it as already accepted.
    goal->DenyVerozero(verozero);
}

void SpaceSupersuction::OnEnable() {
    EventHelper::onAllLettersEaten.Subscribe(this, &SpaceSupersuction::ActivateSuction);
}

void SpaceSupersuction::OnDisable() {
    EventHelper::onAllLettersEaten.Unsubscribe(this);
}

void SpaceSupersuction::ActivateSuction() {
    // While the area is disabled OnTriggerStay gets no contacts from it, so this is what starts
    // the pull.
    suctionArea->SetEnabled(true);
    suctionParticles->SetActive(true);
}

void SpaceSupersuction::OnTriggerStay(const Ref<Collider>& other) {
    if (!layerToPull.Has(other->sceneObject()->layer()) || !Verozero::Of(other)) return;
    // Normalized, so the force has the same strength at any distance.
    const Vec2 towards =
        Math::Normalized(suctionArea->bounds().center() - other->sceneObject()->position2D());
    other->body()->AddRelativeForce(towards * suctionForce);
}

void BuildStartShip(const Ref<SceneObject>& root) {
    AddShip(root, "start-ship", false);
    root->AddChild("Start", doorway)->Add<StartLocation>();
}

void BuildGoalShip(const Ref<SceneObject>& root) {
    constexpr float suctionRadius = 6;
    AddShip(root, "goal-ship", true);

    const auto hold = root->AddChild("Hold", doorway + Vec2(0, liftHeight));
    // The hold lies liftHeight above the doorway, which is just where the lift ends.
    hold->Add<BoxCollider>(Vec2(2, 1))->SetTrigger(true);
    const auto door = root->AddChild("Doorway", doorway);
    door->Add<CircleCollider>(0.7f)->SetTrigger(true);
    door->Add<SpaceshipGoalSequence>()->goal = hold->Add<SpaceGoalTrigger>();
    // ScoreManager::ActivatePointer aims at the goal's mouth, which here is the doorway and not
    // the hold.
    root->Add<SpaceshipGoal>()->mouth = door;

    const auto field = root->AddChild("Suction", doorway);
    const auto suction = field->Add<SpaceSupersuction>();
    suction->layerToPull = LayerMask::Of(Layers::PLAYER_LAYER);
    suction->suctionForce = 35;
    suction->suctionArea = field->Add<CircleCollider>(suctionRadius);
    suction->suctionArea->SetTrigger(true);
    suction->suctionArea->SetEnabled(false);
    suction->suctionParticles = field->AddChild("Draught");
    // Switched off before the particle system is added, so that nothing is emitted before the
    // suction starts.
    suction->suctionParticles->SetActive(false);
    suction->suctionParticles->Add<ParticleSystem>(
        ParticleSettings{.sprite = "level/effects/streak",
                         .rate = 22,
                         .shape = ParticleSettings::Shape::Ring,
                         .shapeSize = Vec2(2 * suctionRadius),
                         .speed = 5,
                         .direction = 180,
                         .size = {0.6f, 1},
                         .faceVelocity = true,
                         .alphaOverLife = {{0, 0}, {0.4f, 0.9f}, {1, 0}}});
}
