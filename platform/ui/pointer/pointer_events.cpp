/*
 * Decides which pointer events its object consumes, by whether anybody has subscribed.
 */
#include "platform/ui/pointer/pointer_events.h"

void PointerEvents::OnPointerDown(const PointerEvent& event) {
    // A subscriber to onClick alone must still consume the press, since a click goes only to the
    // object that did.
    if (!onDown.HasSubscribers() && !onUp.HasSubscribers() && !onClick.HasSubscribers()) {
        event.PassOn();
    }
    onDown.Raise(event);
}

void PointerEvents::OnBeginDrag(const PointerEvent& event) {
    if (!onBeginDrag.HasSubscribers() && !onDrag.HasSubscribers() && !onEndDrag.HasSubscribers()) {
        event.PassOn();
    }
    onBeginDrag.Raise(event);
}

void PointerEvents::OnScroll(const PointerEvent& event) {
    if (!onScroll.HasSubscribers()) event.PassOn();
    onScroll.Raise(event);
}
