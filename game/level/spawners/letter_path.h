#pragma once

#include <string>
#include <vector>

#include "game/foundation/suspension/quick_suspend_base.h"
#include "platform/core/layer_mask.h"
#include "platform/physics/contact_listener.h"
#include "platform/tween/tween.h"

class LetterCannon;
class Word;

/// A ring of letters of one of the level's vowels, gliding round a closed curve until they are
/// eaten or knocked off.
class LetterPath final : public QuickSuspendBase {
public:
    /// In the world.
    std::vector<Vec3> waypoints;
    int vowelAmount = 4;
    float incrementalStartDelay = 0.25f;
    Ref<LetterCannon> vowelSpawner;

    void InitPath(const std::vector<std::string>& vowels);
    /// That letter falls, and is from then on like any other.
    void DislodgeFromPath(int pathIndex);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSuspended() override;
    void OnUnsuspend() override;

    std::vector<Ref<Word>> letterPool_;
    std::vector<Tween> vowelTweens_;
    /// For each letter, what its colliders ignored before it was put on the path.
    std::vector<std::vector<LayerMask>> ignoredBefore_;
};

/// Holds a letter still in the air.
class FollowCurve final : public Behaviour, public IContactListener {
public:
    /// It no longer holds it, though the body stays kinematic.
    void DislodgeFromPath();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision&) override;

    float cachedeGravityScale_ = 1;
};
