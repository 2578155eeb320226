#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class SceneObject;

/// What a finger is doing on the UI.
///
/// A press, the beginning of a drag and a turn of the wheel rise from the picked graphic through
/// its ancestors, and are consumed by the first object with an enabled listener of that kind. That
/// object then holds the finger until it lifts, wherever it goes. Each finger is on its own.
class PointerEvent {
public:
    /// The finger's index, from 0.
    int pointerId = 0;
    Vec2 position{};  ///< A screen point.
    Vec2 pressPosition{};
    Vec2 delta{};   ///< Pixels moved since the previous frame.
    Vec2 scroll{};  ///< Notches of the wheel.
    /// The UI element that it is over now.
    Ref<SceneObject> picked;
    /// Whether some object has taken its drag.
    bool isDragging = false;

    /// Leaves a press, the beginning of a drag or a turn of the wheel unconsumed, so that it rises
    /// on to the ancestors.
    void PassOn() const { passedOn_ = true; }

private:
    friend class PointerDispatcher;

    mutable bool passedOn_ = false;
};

class IPressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// When the finger lifts, or earlier if another object takes it for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, if the finger lifted over this object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~IPressListener() = default;
};

/// Hears of every finger that comes onto or leaves its object and the graphics below it, whoever
/// holds that finger. Coming down is entering, and lifting is leaving.
class IHoverListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverListener() = default;
};

class IDragListener {
public:
    /// When the finger has moved a little way from where it came down.
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In that frame, and in every later one in which it moves.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragListener() = default;
};

class IScrollListener {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~IScrollListener() = default;
};
