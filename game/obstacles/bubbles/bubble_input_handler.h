#pragma once

#include "game/foundation/suspension/quick_suspend_base.h"
#include "platform/input/touches.h"

class BubbleObject;

/// Lets a finger sound and drag the bubble above it, and has the camera follow a dragged one.
class BubbleInputHandler final : public QuickSuspendBase, public ITouchListener {
public:
    /// The camera stays where the bubble is now.
    void EndDrag();

    void OnTouchStart(const Touch&) override;
    void OnDragStart(const Touch&) override;
    void OnDrag(const Touch& touch) override;
    void OnDragEnd(const Touch&) override { EndDrag(); }
    void OnTouchUp(const Touch&) override;

private:
    Ref<BubbleObject> bubble() const;

    bool isDragging_ = false;
};
