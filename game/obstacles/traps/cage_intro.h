#pragma once

#include "platform/input/touches.h"
#include "platform/scene/behaviour.h"

class Collider;
class Verozero;

/// The escape scene's hanging cage. It has no reading test: a touch opens it.
class CageIntro final : public Behaviour, public ITouchListener {
public:
    Ref<Verozero> verozeroToTrap;
    /// Covers the whole cage until it is open.
    Ref<Collider> fullCollider;
    /// The two halves of the bars, which swing apart, and the padlock between them.
    Ref<SceneObject> leftDoor, rightDoor, padlock;

    bool isOpen() const { return isOpen_; }
    void OpenCage();
    void OnTouchStart(const Touch&) override { OpenCage(); }

private:
    void OnStart() override;

    bool isOpen_ = false;
};

/// Makes an object the cage, with the Verozero who comes first in the child's language in it.
Ref<CageIntro> BuildIntroCage(const Ref<SceneObject>& root);
