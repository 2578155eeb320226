#pragma once

#include <optional>

#include "game/foundation/suspension/suspendable.h"
#include "game/obstacles/traps/machinery_snapshot.h"
#include "game/obstacles/traps/trap_base.h"

class Verozero;

/// A hanging cage, which holds one Verozero from the level's start until its lock is solved. Its
/// first child is the part that swings.
class Cage : public TrapBase, public ISuspendable {
public:
    /// Where the captive's feet are.
    Ref<SceneObject> prisonLocation;
    /// What the opening lets go of: the first child's hinges, all fixed joints, and the triggers.
    bool disableHinges = true;
    bool disableFixedJoints = true;
    bool disableColliders = true;

    /// Still set when it is free.
    const Ref<Verozero>& trappedVerozero() const { return trappedVerozero_; }
    bool IsSolved() const override { return cageOpen_; }

    /// Without a Verozero, the cage is switched off.
    void InitiateCage(const Ref<Verozero>& unluckyCharacter);
    /// Does nothing if it is open.
    void OpenCage();

    void RegisterSelf() override;

    bool isSuspended() const override { return snapshot_.has_value(); }
    void SetSuspended(bool suspended) override;

protected:
    void OnCreate() override;
    void OnTouched() override;
    void AnnounceRescue() const;

private:
    void OnUpdate() override;
    void OnUnlocked() override;
    void HoldCaptive() const;
    void LetGo() const;
    void FreeCaptive();

    Ref<Verozero> trappedVerozero_;
    std::optional<MachinerySnapshot> snapshot_;
    bool cageOpen_ = false;
};

/// A cage of the first levels, which opens on a touch. A hand shows where.
class CageTutorial final : public Cage {
private:
    void OnCreate() override;
    void OnTouched() override { OpenCage(); }
    void AddHint();
};

/// Makes the cage round it swing open on its hinges instead of falling apart.
class CageOpen final : public Behaviour {
private:
    void OnStart() override;
};
