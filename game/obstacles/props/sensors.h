#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/layer_mask.h"
#include "platform/input/touches.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/behaviour.h"

// Small behaviours that only raise events, for a template to wire up.

/// Tells of touches that start on its object.
class TouchableObject final : public Behaviour, public ITouchListener {
public:
    Event<> onTouch;
    /// Removes itself after the first.
    bool useOnlyOnce = false;

    void OnTouchStart(const Touch&) override;
};

/// Tells of the first touch anywhere on the screen, and removes itself.
class TouchAnywhereEvent final : public Behaviour {
public:
    Event<> onTouch;

private:
    void OnUpdate() override;
};

/// Tells when the first thing comes into its object's trigger, and when the last has left.
class MotionSensor final : public Behaviour, public IContactListener {
public:
    Event<> onMotionStart, onMotionEnd;
    LayerMask layermask;

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

private:
    /// Not a mere count, for a thing may leave on another layer than it came.
    std::vector<Ref<Collider>> detected_;
};
