#pragma once

#include "game/obstacles/traps/cage.h"
#include "platform/input/touches.h"

/// The escape scene's hanging cage. It has no reading test: a touch opens it.
class CageIntro final : public Cage {
public:
    Ref<Verozero> verozeroToTrap;
    /// The two halves of the bars, which swing apart, and the padlock between them.
    Ref<SceneObject> leftDoor, rightDoor, padlock;

private:
    void OnStart() override;
    void OnTouched() override { OpenCage(); }
    void OnEscaped();
};

/// A padlock that is a button: it opens its cage without a test.
class IntroCageLock final : public Behaviour, public ITouchListener {
public:
    Ref<Cage> cage;

    void OnTap(const Touch&) override { cage->OpenCage(); }
};

/// Makes an object the cage, with the Verozero who comes first in the child's language in it.
Ref<CageIntro> BuildIntroCage(const Ref<SceneObject>& root);
