#pragma once

#include <vector>

#include "game/level/goal/goal.h"
#include "game/level/pawn/pawn_animations.h"
#include "platform/core/layer_mask.h"

class CircleCollider;

/// A spaceship's two doors, which open for a Verozero in its trigger. The start ship's stand open
/// until everybody is out; the goal ship's stand open once every letter is eaten.
class SpaceshipVisuals final : public Behaviour, public IContactListener {
public:
    Ref<SceneObject> leftDoor, rightDoor;
    /// Added to the left door's x, and taken from the right one's.
    float distanceLeft = 0, distanceRight = 0;
    bool isGoal = false;

    bool isOpen() const { return isOpen_; }
    void OpenDoor();
    void CloseDoor();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

    void OpenForGood();
    void OnAllVerozerosSpawned();
    void MoveDoors(bool open);

    float leftDoorPosition_ = 0, rightDoorPosition_ = 0;
    std::vector<Ref<Verozero>> verozerosInside_;
    bool isOpen_ = false;
    bool allVerozerosSpawned_ = false;
    bool doorInactive_ = false;
};

/// The goal of a space level. It has no straw to colour.
class SpaceshipGoal final : public Goal {
public:
    void NotifyAllVowelsAcquired(const std::string& verozeroKey) override;
};

/// The goal's trigger, up inside the ship. It passes on only those who have come in by the door.
class SpaceGoalTrigger final : public GoalTrigger {
public:
    void AcceptVerozero(const Ref<Verozero>& verozero) { allowedToEnter_.push_back(verozero); }
    void DenyVerozero(const Ref<Verozero>& verozero) { std::erase(allowedToEnter_, verozero); }
    bool Allows(const Ref<Verozero>& verozero) const;

    void OnTriggerEnter(const Ref<Collider>& other) override;

private:
    std::vector<Ref<Verozero>> allowedToEnter_;
};

/// The goal ship's doorway: it takes a Verozero from the child, and lifts it up into the ship.
class SpaceshipGoalSequence final : public Behaviour, public IContactListener {
public:
    Ref<SpaceGoalTrigger> goal;
    HorizontalDirection respawnDirection = HorizontalDirection::Right;

    /// Makes it itself again, for one that the goal has sent back.
    void ResetVerozero(const Ref<Verozero>& verozero);

private:
    void OnTriggerEnter(const Ref<Collider>& other) override;
};

/// Draws the Verozeros near the goal ship into it, once every letter is eaten.
class SpaceSupersuction final : public Behaviour, public IContactListener {
public:
    LayerMask layerToPull;
    float suctionForce = 0;
    Ref<CircleCollider> suctionArea;
    Ref<SceneObject> suctionParticles;

    void ActivateSuction();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(const Ref<Collider>& other) override;
};

/// Both stand on the object's origin.
void BuildStartShip(const Ref<SceneObject>& root);
void BuildGoalShip(const Ref<SceneObject>& root);
