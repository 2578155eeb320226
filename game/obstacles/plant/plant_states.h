#pragma once

#include <optional>

#include "game/foundation/state_machine/state.h"
#include "platform/async/routine.h"
#include "platform/core/layer_mask.h"
#include "platform/core/math.h"

class SceneObject;
struct Touch;

namespace Tamrion::Plant {

class Plant;

using PlantState = FiniteStateMachine::StateOf<Plant>;

/// It breathes deeply, and wakes when it has been pushed about for long enough.
class PlantSleep final : public PlantState {
public:
    using PlantState::PlantState;

    void OnEnter() override;
    void OnUpdate() override;

private:
    float currentDispleasure_ = 0;
    std::optional<double> lastBreath_;
};

/// It blinks for a while, and is harmless meanwhile.
class PlantAwake final : public PlantState {
public:
    using PlantState::PlantState;

    static constexpr float timeToWakeUp = 4;

    void OnEnter() override;
    void OnUpdate() override;

private:
    float timeSpentWakingUp_ = 0;
};

/// It straightens up, and soon spits out the Verozeros that it holds or else nods off.
class PlantIdle final : public PlantState {
public:
    using PlantState::PlantState;

    void OnEnter() override;
    void OnUpdate() override;

private:
    float spitTimer_ = 0;
    float timeSpentLoithering_ = 0;
};

/// A big plant turns after a Verozero that it likes.
class PlantPrey final : public PlantState {
public:
    using PlantState::PlantState;

    static constexpr float activationDistance = 10;

    bool CheckActive() const;
    void OnUpdate() override;
};

/// It lunges with its mouth open.
class PlantSnap final : public PlantState {
public:
    using PlantState::PlantState;

    /// How far it lunges, and how far it looks.
    float realDistance = 4.5f;
    float snapDistance = 8.5f;
    /// Lunges from where the head is, instead of from where it rests.
    bool useCurrentPosition = false;

    bool CheckActive() const;
    bool IsPreyAbove(LayerMask layers) const;
    /// Holds off the next snap.
    void ResetSnapTime();

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

private:
    float activeTime_ = 0;
    double nextSnapTime_ = 0;
};

/// A finger leads its head about, and it eats whatever its mouth touches.
class PlantDrag final : public PlantState {
public:
    using PlantState::PlantState;

    /// A touch on the plant begins a drag, or makes it spit if it has anything inside.
    void TryActivate(const Touch& gesture);
    /// Lets go if the finger was lifted while the game stood still.
    void OnUnsuspended();
    /// Whether going there is a sharp turn from the way that the head last went.
    bool IsShake(Vec2 targetPosition);

    void OnEnter() override;
    void OnExit() override;

private:
    void OnTouchDown(const Touch& gesture);
    void OnTouchUp(const Touch& gesture);

    std::optional<int> fingerIndex_;
    bool fingerIsGone_ = false;
    Vec2 previousPosition_{};
    Vec2 previousDirection_{};
};

/// It throws out what it has swallowed, one thing at a time, and is then awake.
class PlantVomit final : public PlantState {
public:
    using PlantState::PlantState;

    /// Each of these switches the plant to this state. Words come before Verozeros.
    void VomitStomachContents() { Begin({.words = true}); }
    void VomitAllVerozeros() { Begin({}); }
    void VomitAllDislikedVerozeros() { Begin({.onlyDisliked = true}); }
    void VomitDislikedStomachObjects() { Begin({.words = true, .onlyDisliked = true}); }

    /// False if neither a word nor a Verozero is inside.
    bool SpitOutSingular() { return SpitOutNext({.words = true}); }

    void OnExit() override;

private:
    struct Choice {
        bool words = false;
        bool onlyDisliked = false;
    };

    void Begin(Choice choice);
    Routine Spit(Choice choice);
    bool SpitOutNext(Choice choice);
    void Throw(const Ref<SceneObject>& thing) const;
    Vec2 GetEjectionVelocity() const;
};

}  // namespace Tamrion::Plant
