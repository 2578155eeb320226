#pragma once

#include "platform/core/layer_mask.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/resources.h"

struct Touch;

/// A set of layers with a name of its own.
struct LayerCollection final : DataAsset {
    static constexpr const char* movingObjectsPath = "MovingObjects";

    explicit LayerCollection(LayerMask layers) : layerCollection(layers) {}

    LayerMask layerCollection;
};

/// Holds its body still until something that moves enters its trigger.
class KinematicUntilTouch final : public Behaviour, public IContactListener {
public:
    bool isKinematic = false;

    void EnablePhysics();
    void DisablePhysics();

private:
    void OnCreate() override;
    void OnTriggerEnter(const Ref<Collider>& other) override;

    LayerMask triggeringLayers_;
};

/// Gives its polygon collider the outline of the sprite that it shows, whenever a finger is on it.
class Crushable final : public Behaviour {
public:
    /// The outline may stray this far from the picture's.
    void CreateCollider(float margin);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTouchDown(const Touch& touch);
};
