/*
 * Bridges the virtual calls of the listener interfaces to events that can be subscribed to from
 * outside. The overrides are private, as PointerDispatcher reaches them through the interfaces.
 * Presses, drags and scrolls need a decision on consuming, so those three are defined in the
 * source file, while the rest just raise their event.
 */
#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_listeners.h"

/// Raises its object's pointer events as Events, for a template to wire up. It passes on the
/// presses, drags and scrolls that nobody has subscribed to.
class PointerEvents final : public Component,
                            public IPressListener,
                            public IHoverListener,
                            public IDragListener,
                            public IScrollListener {
public:
    static constexpr bool copyable = true;

    // Up and click arrive only if this object consumed the press, for which a subscriber to one of
    // the three is enough.
    Event<const PointerEvent&> onDown, onUp, onClick;
    Event<const PointerEvent&> onEnter, onExit;
    // Likewise, one subscriber among these three claims the whole drag.
    Event<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;
    Event<const PointerEvent&> onScroll;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
    void OnScroll(const PointerEvent& event) override;
};
