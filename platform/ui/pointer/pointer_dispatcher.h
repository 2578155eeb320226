#pragma once

#include <vector>

#include "platform/ui/pointer/pointer_listeners.h"

/// Follows one finger over the UI, and tells the listeners that it concerns.
class PointerDispatcher {
public:
    /// Deals with all of this frame's fingers, and with the wheel.
    static void Dispatch();

private:
    /// Tells the object's enabled listeners, and returns whether one of them consumed the event.
    template <class Listener>
    bool Send(const Ref<SceneObject>& object, void (Listener::*message)(const PointerEvent&));
    /// Lets the event rise from an object, and returns the one that consumed it.
    template <class Listener>
    Ref<SceneObject> Offer(Ref<SceneObject> object, void (Listener::*message)(const PointerEvent&));

    void Hover(const Ref<SceneObject>& object);
    void Press();
    void Move();
    void Lift();

    PointerEvent event_;
    Ref<SceneObject> cameDownOn_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> dragged_;
    /// The object that it is over, and that object's ancestors.
    std::vector<Ref<SceneObject>> hovered_;
    bool hasLeftSpot_ = false;
};
