#pragma once

#include "platform/core/layer_mask.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/behaviour.h"

class Body;
class Straw;

/// Once every letter is eaten, makes the straw pulse and draw in whoever is within its object's
/// polygon. The first child of its parent is what shows the draught.
class GoalSupersuction final : public Behaviour, public IContactListener {
public:
    bool toBeUsed = true;
    /// Turns the field after whom it pulls.
    bool rotateToPlayer = false;
    Ref<SceneObject> strawObject;
    /// Negative to pull. It is multiplied by the step's length.
    float suctionForce = 0;
    LayerMask layerToPull;

    void OnTriggerExit(const Ref<Collider>& other) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(const Ref<Collider>& other) override;
    void InitiateSuperstraw();
    void ReturnToInitialTransform();
    bool Pulls(const Ref<Collider>& other) const;

    /// One is pulled at a time.
    Ref<Body> verozeroBody_;
    float initialAngle_ = 0;
    bool needSupersuction_ = false;
};

void AddSupersuction(const Ref<Straw>& straw);
