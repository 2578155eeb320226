#pragma once

#include <vector>

#include "game/foundation/suspension/quick_suspend_base.h"

class TrapBase;

/// Bursts the obstacle above it when that opens. Its children are the obstacle's picture, piece by
/// piece, each with a sprite and a disabled collider. With physics they tumble, and fade where they
/// come to rest; without, they fall through everything.
class BreakApart : public QuickSuspendBase {
public:
    /// What is left of the whole obstacle: switched off at the burst.
    std::vector<Ref<SceneObject>> prevColliderHolder;
    bool usePhysics = true;
    /// The fastest spin, in degrees a second, and the speed of every piece.
    float angularForce = 90;
    float force = 10;
    float delay = 0.25f;

protected:
    /// From its own position to the point that the pieces fly away from.
    explicit BreakApart(Vec2 origin) : origin_(origin) {}

    /// Frees whatever else hangs together, just before the burst.
    virtual void Loosen() = 0;
    /// The last piece has faded.
    virtual void OnSettled() {}

    Ref<TrapBase> parent_;
    std::vector<Ref<SceneObject>> pieces_;

private:
    void OnStart() override;
    Routine Burst();
    Routine Tumble();
    Routine Fall();
    Vec2 VelocityAt(Vec2 point) const;

    Vec2 origin_;
};

/// Throws the pieces of a trap or a letter trap up, and then switches that off.
class TrapBreakApart final : public BreakApart {
public:
    TrapBreakApart() : BreakApart({0, -2}) {}

    /// Optional. It comes off its hinge, and falls out of the world.
    Ref<SceneObject> door;

private:
    void Loosen() override;
    void OnSettled() override;
};

/// Throws the pieces of a cage down.
class CageBreakApart final : public BreakApart {
public:
    CageBreakApart() : BreakApart({0, 2}) {}

    /// Without physics, it falls with them.
    Ref<SceneObject> chain;

private:
    void Loosen() override;
};

/// Adds a piece to a BreakApart's object.
void AddDebris(const Ref<SceneObject>& visual, const char* sprite, Vec2 position, int order);
