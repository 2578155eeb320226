#pragma once

#include <functional>

#include "platform/core/event.h"
#include "platform/core/layer_mask.h"
#include "platform/scene/scene_object.h"

class Collider;

/// One finger's gesture, as it stands in this frame.
struct Touch {
    int fingerIndex = 0;
    int touchCount = 0;

    Vec2 position{};  ///< A screen point.
    Vec2 startPosition{};
    Vec2 deltaPosition{};  ///< Pixels moved since the previous frame.
    float actionTime = 0;  ///< Real seconds since it came down.
    /// The latest frame whose picture may have been on the screen as it came down.
    std::int64_t shownFrame = 0;

    /// The object of the collider that it came down on.
    Ref<SceneObject> pickedObject;
    /// The UI element that it is over now.
    Ref<SceneObject> pickedUiElement;

    /// The position from (0, 0), bottom left, to (1, 1).
    Vec2 normalizedPosition() const;
    /// The position in the plane z = 0, as the main camera sees it.
    Vec2 worldPosition() const;
};

/// Implement this in a component to hear of the gestures that begin on its object's colliders.
class ITouchListener {
public:
    virtual void OnTouchStart(const Touch&) {}
    virtual void OnTouchDown(const Touch&) {}
    virtual void OnDragStart(const Touch&) {}
    virtual void OnDrag(const Touch&) {}
    virtual void OnDragEnd(const Touch&) {}
    virtual void OnTap(const Touch&) {}
    virtual void OnTouchUp(const Touch&) {}

protected:
    ~ITouchListener() = default;
};

/// Turns fingers into gestures on the world. Its events are raised before the frame's updates.
class Touches {
public:
    using TouchEvent = Event<const Touch&>;

    static inline TouchEvent onTouchStart;
    /// In every frame between the start and the lift.
    static inline TouchEvent onTouchDown;
    /// For a finger that came down on a collider and has moved away from that spot.
    static inline TouchEvent onDragStart, onDrag, onDragEnd;
    /// For a finger that lifts where it came down, just before onTouchUp.
    static inline TouchEvent onTap;
    static inline TouchEvent onTouchUp;

    /// In every frame that a finger is over a UI element, and when it lifts there.
    static inline TouchEvent onOverUiElement, onUiElementTouchUp;

    struct Settings {
        bool enabled = true;
        /// When on, a finger that comes down on the UI raises only the two UI element events.
        /// When off it makes a gesture too, but still picks no collider through the UI.
        bool uiCompatibility = true;
        bool pickColliders = true;
        /// Layers whose colliders can be picked. Triggers count.
        LayerMask pickableLayers = LayerMask::All();
        /// Asked, once the colliders at a screen point have been picked, what a finger there comes
        /// down on: it may hand the gesture to another object, such as a character that the finger
        /// came down beside, so that what was under the finger does not answer it too.
        std::function<Ref<SceneObject>(Vec2 screenPoint, Ref<SceneObject> picked)> repick;
    };
    static Settings& settings();

    /// The object that a finger at this screen point would pick: of the colliders there, the one
    /// nearest the camera, and among those the smallest, so that a zone never hides what is in it;
    /// and then whatever `repick` makes of it.
    static Ref<SceneObject> Pick(Vec2 screenPoint);
    /// The colliders' part of that, passing over those that `skip` names.
    static Ref<SceneObject> PickCollider(Vec2 screenPoint,
                                         const std::function<bool(const Collider&)>& skip = {});

    static void Dispatch();
};
