/*
 * Turns the frame's fingers and wheel into calls on listener components. Each finger index has its
 * own dispatcher, which lives in a map from the first frame the finger is seen until it lifts.
 * Hover runs first, then a press or a move, then the lift. Offer lets an event climb until some
 * object consumes it, and that object is remembered, so that later events go straight to it
 * through Send.
 */
#include "platform/ui/pointer/pointer_dispatcher.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/ui.h"

namespace {

/// As a share of the screen's shorter side: how far a finger may wobble without dragging.
constexpr float dragThreshold = 0.015f;

Static<std::map<int, PointerDispatcher>> pointers;

bool Has(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

// The flag is cleared before each listener, so one that passes the event on does not speak for the
// others: the object consumes the event if at least one of them keeps it. Listeners are checked
// again right before their turn, as an earlier one may have destroyed or disabled them.
template <class Listener>
bool PointerDispatcher::Send(const Ref<SceneObject>& object,
                             void (Listener::*message)(const PointerEvent&)) {
    if (!object) return false;
    bool consumed = false;
    for (const Ref<Listener>& listener : object->GetAll<Listener>()) {
        if (!listener || !listener.template As<Component>()->isActiveAndEnabled()) continue;
        event_.passedOn_ = false;
        Guarded([&] { (listener.Get()->*message)(event_); });
        consumed |= !event_.passedOn_;
    }
    return consumed;
}

// A listener may destroy the object while it is being told. The reference is then empty, and the
// climb ends there.
template <class Listener>
Ref<SceneObject> PointerDispatcher::Offer(Ref<SceneObject> object,
                                          void (Listener::*message)(const PointerEvent&)) {
    while (object && !Send(object, message)) object = object ? object->parent() : object;
    return object;
}

void PointerDispatcher::Dispatch() {
    for (const Finger& finger : Input::fingers()) {
        PointerDispatcher& pointer = (*pointers)[finger.index];
        pointer.event_.pointerId = finger.index;
        pointer.event_.position = finger.position;
        pointer.event_.delta = finger.delta;
        pointer.event_.picked = Ui::Pick(finger.position);
        pointer.Hover(pointer.event_.picked);
        if (finger.phase == Finger::Phase::Began) {
            pointer.Press();
        } else if (finger.delta != Vec2{}) {
            pointer.Move();
        }
        // Not an else branch, so a finger that begins and ends within one frame still gets both
        // its press and its lift.
        if (finger.phase == Finger::Phase::Ended) {
            pointer.Lift();
            // Forgetting the finger gives the next one with this index a fresh state. The
            // reference to the dispatcher is dead from here on.
            pointers->erase(finger.index);
        }
    }

    if (Input::scroll() != Vec2{}) {
        // The wheel has no press or drag to remember, so a temporary dispatcher does and the
        // fingers' states stay untouched.
        PointerDispatcher wheel;
        wheel.event_.position = wheel.event_.pressPosition = Input::pointerPosition();
        wheel.event_.scroll = Input::scroll();
        wheel.event_.picked = Ui::Pick(wheel.event_.position);
        wheel.Offer(wheel.event_.picked, &IScrollListener::OnScroll);
    }
}

void PointerDispatcher::Hover(const Ref<SceneObject>& object) {
    std::vector<Ref<SceneObject>> chain;
    for (Ref<SceneObject> link = object; link; link = link->parent()) chain.push_back(link);
    // Ancestors common to both chains hear nothing. Going from one button to its neighbour in the
    // same row tells the first of the exit and the second of the entry, but not the row.
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, chain);
    for (const Ref<SceneObject>& link : before) {
        if (!Has(chain, link)) Send(link, &IHoverListener::OnPointerExit);
    }
    for (const Ref<SceneObject>& link : chain) {
        if (!Has(before, link)) Send(link, &IHoverListener::OnPointerEnter);
    }
}

void PointerDispatcher::Press() {
    event_.pressPosition = event_.position;
    // Kept even if nobody consumes the press, because a drag is offered from here and not from
    // where the finger has got to.
    cameDownOn_ = event_.picked;
    const Ref<Control> control = cameDownOn_ ? cameDownOn_->GetInParents<Control>() : nullptr;
    // Pressing beside the controls, or on one that does not respond, clears the selection.
    Guarded([&] { Control::SetSelected(control && control->responds() ? control : nullptr); });
    pressed_ = Offer(cameDownOn_, &IPressListener::OnPointerDown);
}

void PointerDispatcher::Move() {
    const float threshold = dragThreshold * std::min(Screen::width(), Screen::height());
    // On a screen of 1080 by 1920 the threshold is 16.2 pixels. It is crossed once per press: if
    // nobody takes the drag then, it is not offered again.
    if (!hasLeftSpot_ && glm::distance(event_.position, event_.pressPosition) > threshold) {
        hasLeftSpot_ = true;
        dragged_ = Offer(cameDownOn_, &IDragListener::OnBeginDrag);
        event_.isDragging = static_cast<bool>(dragged_);
        if (dragged_ && dragged_ != pressed_) {
            // The press is over once another object drags, and clearing it keeps Lift from sending
            // a second up or a click. An object that takes both keeps its press and can still be
            // clicked.
            Send(std::exchange(pressed_, {}), &IPressListener::OnPointerUp);
        }
    }
    Send(dragged_, &IDragListener::OnDrag);
}

void PointerDispatcher::Lift() {
    // Decided before OnPointerUp, whose listeners may move or destroy objects.
    const bool clicks = pressed_ && event_.picked && event_.picked->IsWithin(pressed_);
    Send(pressed_, &IPressListener::OnPointerUp);
    if (clicks) Send(pressed_, &IPressListener::OnPointerClick);
    Send(dragged_, &IDragListener::OnEndDrag);
    Hover({});
}
