#pragma once

#include <optional>
#include <vector>

#include "game/foundation/layers.h"
#include "game/foundation/suspension/suspendable.h"
#include "game/obstacles/traps/machinery_snapshot.h"
#include "game/obstacles/traps/trap_base.h"

class BoxCollider;
class Collider;
class ITrappable;
class SpringJoint;
class Word;

/// A box with a letter for bait, whose door springs shut when that is eaten. It holds whoever is
/// inside until its lock is solved, and then pays.
class Trap final : public TrapBase, public ISuspendable {
public:
    using Trappables = std::vector<Ref<ITrappable>>;

    /// Of the object that has the door's collider.
    static constexpr const char* doorName = "Door";

    /// Neither is raised for an empty trap.
    static inline Event<const Trappables&> onObjectsTrapped;
    static inline Event<const Trappables&> onObjectsReleased;
    /// The door is let go, and a little later sealed.
    Event<> onTriggered;
    Event<> onLocked;

    /// The inside. It is upright and not scaled.
    Ref<BoxCollider> trapZone;
    /// Inactive until it is triggered.
    Ref<SceneObject> touchableArea;
    LayerMask trappableLayers = LayerMask::Of(Layers::PLAYER_LAYER);
    /// While it is shut, it has the same axes as the spring's object.
    Ref<Body> door;
    /// Draws a point of the door to its own anchor, which at first holds the door open.
    Ref<SpringJoint> spring;
    Ref<Word> bait;
    int prize = 5;

    bool IsTriggered() const { return triggered_; }
    bool IsSolved() const override { return solved_; }
    bool isClosed() const;
    /// Also true of a door that swings open again.
    bool isClosing() const { return triggered_ && !isClosed(); }

    void SetVowel(const std::string& newVowel) override;
    void RegisterSelf() override;

    bool isSuspended() const override { return snapshot_.has_value(); }
    void SetSuspended(bool suspended) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTouched() override;
    void OnUnlocked() override;

    void Trigger();
    void SealDoor();
    std::vector<Ref<Collider>> GetCollidersInside() const;

    Trappables trappedObjects_;
    std::optional<MachinerySnapshot> snapshot_;
    Vec2 anchorOpen_{};
    float startSpringFrequency_ = 0;
    bool triggered_ = false;
    bool solved_ = false;
};
