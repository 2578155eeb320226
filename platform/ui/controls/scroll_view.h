#pragma once

#include <optional>

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_listeners.h"
#include "platform/ui/ui_rect.h"

/// Lets a finger or the wheel move `content` about within its parent, the viewport, which usually
/// has a Mask. Content that is smaller than the viewport rests where its pivot aligns it.
class ScrollView : public detail::WithUiRect<Behaviour>,
                   public IDragListener,
                   public IHoverListener,
                   public IScrollListener {
public:
    static constexpr bool copyable = true;

    Ref<UiRect> content;
    /// Optional: shows which part of a vertical list is in view, by its anchors in its parent.
    Ref<UiRect> thumb;

    bool horizontal = false;
    bool vertical = true;
    /// Whether it glides on after the finger has lifted.
    bool inertia = true;
    /// Whether it can be pulled past its ends, and springs back.
    bool elastic = true;

    /// With the normalized position, after the content has moved.
    Event<Vec2> onValueChanged;

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Pending layout is carried
    /// out before it is set.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);

    /// Of the content, in UI units a second.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return drag_.has_value(); }

protected:
    /// The latest finger to begin a drag has the content. An override calls these to scroll.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    void OnDisable() override;

    /// Moves the content for a frame in which no finger has it, and updates `velocity`.
    virtual Vec2 Coast(Vec2 position, Vec2& velocity, float deltaTime);
    /// The content's local positions between which it shows no gap.
    virtual Rect travel() const;
    Vec2 contentPosition() const;
    /// Along the axes that scroll.
    void MoveContent(Vec2 position);

private:
    struct Drag {
        int pointerId;
        Vec2 grip;  ///< From the finger to the content.
    };

    void OnPointerEnter(const PointerEvent& event) override;
    void OnLateUpdate() override;

    void SetPositionAlong(int axis, float position);
    void ShowThumb();

    std::optional<Drag> drag_;
    Vec2 velocity_{};
    Vec2 previousPosition_{};
};
