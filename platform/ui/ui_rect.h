#pragma once

#include <array>
#include <optional>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/ui/place.h"

class Camera;

/// The rectangle of a UI object, tied by anchors to its parent's. Every object on a canvas has one.
///
/// The anchors are two points of the parent's rectangle, as fractions of it. The size is the span
/// between them plus the size delta. The pivot lies at the object's position, so moving the object
/// moves the rectangle and changes the anchored position. Children follow every change at once,
/// during assembly too. It begins 100 by 100, anchored and pivoted at the centre.
///
/// Re-parenting that keeps the world pose keeps the size; otherwise the anchored position and the
/// size delta are kept.
class UiRect final : public Component {
public:
    static constexpr bool copyable = true;

    /// The object's rectangle, which is added if it has none.
    static Ref<UiRect> Of(const Ref<SceneObject>& object);

    /// After its size has changed, and its children have followed.
    Event<> onResized;

    void SetPlace(const Place& place);

    /// Changing the anchors or the pivot keeps the anchored position and the size delta.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax_); }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin_, max); }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);

    /// From the lower anchor to the bottom left corner, and from the upper one to the top right.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, offsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(offsetMin(), max); }

    /// In the object's own space, where the pivot is the origin.
    Rect rect() const;
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    /// These keep the anchors and the pivot's place.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// Empty if the parent has no rectangle.
    Ref<UiRect> parent() const;

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    /// What it covers in the world's xy plane.
    Rect worldBounds() const;

    /// Where the ray through a screen point meets this rectangle's plane, as its canvas is seen.
    /// Nothing if the plane is edge-on, behind the camera or scaled to zero.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    /// The same through a camera that is given; an empty one means the overlay.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Ref<Camera>& camera) const;
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 point) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    bool ContainsWorldPoint(Vec3 point) const;

private:
    void OnCreate() override { Bind(); }
    void OnReparented(SceneObject::Keep keep) override;
    void OnChildrenChanged() override;

    /// Takes up with the parent on first use: there is no hook for being added or copied.
    void Bind() const;
    void TakeUpWithParent();
    Vec2 anchorSpan() const;
    Vec2 anchorPoint() const;
    Vec2 CurrentAnchoredPosition() const;
    /// Applies the fields, with the pivot this far from the anchors.
    void Apply(Vec2 anchoredPosition);
    void Follow(const Rect& parentRect);

    Vec2 anchorMin_ = Anchors::center;
    Vec2 anchorMax_ = Anchors::center;
    Vec2 pivot_ = Anchors::center;
    Vec2 sizeDelta_{100};

    bool bound_ = false;
    Ref<SceneObject> boundParent_;
    Rect parentRect_;
    Vec2 size_{};
    Rect rect_;
    // What was last set, and where that put the object: while it stays there, the anchored position
    // reads back exactly and no rounding builds up.
    Vec2 anchoredPosition_{};
    Vec2 appliedPosition_{};
};

namespace detail {
/// A component that needs its object to have a UiRect.
template <class Base>
class WithUiRect : public Base {
public:
    const Ref<UiRect>& uiRect() const {
        if (!uiRect_) uiRect_ = UiRect::Of(this->sceneObject());
        return uiRect_;
    }

private:
    mutable Ref<UiRect> uiRect_;
};
}  // namespace detail
