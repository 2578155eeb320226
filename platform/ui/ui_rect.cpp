/*
 * Keeps a rectangle placed relative to its parent's, by anchors, pivot, size delta and anchored
 * position. Setters end in Apply, which works out the local position and size and passes a changed
 * rectangle down to the bound children through Follow. The parent's rectangle is held as a copy,
 * and Bind renews it when the parent is another one, so code that reads the copy must bind first.
 * The second half of the conversions casts rays between the screen and the rectangle's plane.
 */
#include "platform/ui/ui_rect.h"

#include <cmath>
#include <utility>

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/layout.h"

namespace {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

Ray RayThrough(Vec2 screenPoint, const Ref<Camera>& camera) {
    // Without a camera, world units are screen pixels and the view runs straight along z.
    if (!camera) return {Vec3(screenPoint, 0), {0, 0, 1}};
    // Far apart, so that the direction stays exact for a camera far from the origin.
    constexpr float span = 100;
    const Vec3 origin = camera->ScreenToWorld(Vec3(screenPoint, camera->nearPlane));
    const Vec3 end = camera->ScreenToWorld(Vec3(screenPoint, camera->nearPlane + span));
    return {origin, Math::Normalized(end - origin)};
}

/// In the coordinates of the plane z = 0 of `toWorld`, and along the ray. The plane's own z axis is
/// not needed, so a scale of 0 along it does no harm.
std::optional<Vec3> Intersect(const Ray& ray, const Mat4& toWorld) {
    // Solves origin + t * direction = corner + x * xAxis + y * yAxis for x, y and t in one go.
    // That is why the direction is negated, and why z of the result is the distance along the ray.
    const glm::mat3 axes(Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction);
    constexpr float edgeOn = 1e-4f;
    const float area = glm::length(axes[0]) * glm::length(axes[1]);
    // For a unit direction and perpendicular axes, the determinant divided by the area is the sine
    // of the angle between ray and plane. Equality counts as a miss too, which catches an axis
    // scaled to 0, where both sides are 0.
    if (std::abs(glm::determinant(axes)) <= area * edgeOn) return std::nullopt;
    return glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
}

}  // namespace

Ref<UiRect> UiRect::Of(const Ref<SceneObject>& object) {
    Ref<UiRect> rect = object->GetOrAdd<UiRect>();
    rect->Bind();
    return rect;
}

void UiRect::SetPlace(const Place& place) {
    // Must precede the new anchors: a pending change of parent has to be worked out with the old
    // ones.
    Bind();
    anchorMin_ = place.anchorMin;
    anchorMax_ = place.anchorMax;
    pivot_ = place.pivot;
    sizeDelta_ = place.sizeDelta;
    Apply(place.anchoredPosition);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    SetPlace({min, max, pivot_, anchoredPosition(), sizeDelta()});
}

void UiRect::SetPivot(Vec2 pivot) {
    // Keeps the numbers and not the rectangle, which therefore shifts about its position.
    // Place::Pivoted is the one that holds the rectangle still.
    SetPlace({anchorMin_, anchorMax_, pivot, anchoredPosition(), sizeDelta()});
}

Vec2 UiRect::anchoredPosition() const {
    Bind();
    return CurrentAnchoredPosition();
}

Vec2 UiRect::CurrentAnchoredPosition() const {
    const Vec2 position(sceneObject()->localPosition());
    // If the object still is where Apply put it, the stored value is returned without rounding.
    // Otherwise something moved the object directly, and its new position is taken over.
    return position == appliedPosition_ ? anchoredPosition_ : position - anchorPoint();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Bind();
    Apply(position);
}

void UiRect::SetSizeDelta(Vec2 delta) {
    SetPlace({anchorMin_, anchorMax_, pivot_, anchoredPosition(), delta});
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // The offsets are those of the lower left and upper right corners from their anchors. With 10
    // and -10 and a central pivot, the position is 0 and the size delta -20.
    SetPlace({anchorMin_, anchorMax_, pivot_, min + (max - min) * pivot_, max - min});
}

Rect UiRect::rect() const {
    Bind();
    return rect_;
}

Vec2 UiRect::size() const {
    Bind();
    return size_;
}

void UiRect::SetSize(Vec2 size) {
    Bind();
    // Under a parent 200 wide, stretched from 0 to 1, a width of 150 becomes a size delta of -50.
    SetSizeDelta(size - anchorSpan());
}

void UiRect::SetWidth(float width) {
    Bind();
    SetSizeDelta({width - anchorSpan().x, sizeDelta_.y});
}

void UiRect::SetHeight(float height) {
    Bind();
    SetSizeDelta({sizeDelta_.x, height - anchorSpan().y});
}

Ref<UiRect> UiRect::parent() const {
    const Ref<SceneObject>& object = sceneObject()->parent();
    if (!object) return {};
    if (Ref<UiRect> rect = object->Get<UiRect>()) return rect;
    // A canvas gets a UiRect on demand. Any other object without one counts as no parent.
    return object->Get<Canvas>() ? Of(object) : Ref<UiRect>();
}

std::array<Vec3, 4> UiRect::worldCorners() const {
    const Rect own = rect();
    const auto corner = [&](float x, float y) { return sceneObject()->TransformPoint({x, y, 0}); };
    // Lower left, upper left, upper right, lower right.
    return {corner(own.min.x, own.min.y), corner(own.min.x, own.max.y),
            corner(own.max.x, own.max.y), corner(own.max.x, own.min.y)};
}

Rect UiRect::worldBounds() const {
    return rect().Transformed(sceneObject()->localToWorld());
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint) const {
    Bind();
    const Ref<Canvas> canvas = Canvas::Of(sceneObject());
    // An empty camera from a canvas means pixels, so the main camera stands in only where there is
    // no canvas.
    return ScreenToLocal(screenPoint, canvas ? canvas->camera() : Camera::main());
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint, const Ref<Camera>& camera) const {
    const auto hit = Intersect(RayThrough(screenPoint, camera), sceneObject()->localToWorld());
    // Points behind a camera do not count. Without a camera there is no behind, and elements with
    // a negative z can still be hit.
    if (!hit || (camera && hit->z < 0)) return std::nullopt;
    return Vec2(*hit);
}

std::optional<Vec3> UiRect::ScreenToWorld(Vec2 screenPoint) const {
    const std::optional<Vec2> point = ScreenToLocal(screenPoint);
    if (!point) return std::nullopt;
    return sceneObject()->TransformPoint(Vec3(*point, 0));
}

Vec2 UiRect::LocalToScreen(Vec2 point) const {
    Bind();
    const Ref<Canvas> canvas = Canvas::Of(sceneObject());
    const Ref<Camera> camera = canvas ? canvas->camera() : Camera::main();
    const Vec3 world = sceneObject()->TransformPoint(Vec3(point, 0));
    return Vec2(camera ? camera->WorldToScreen(world) : world);
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> point = ScreenToLocal(screenPoint);
    return point && rect().Contains(*point);
}

bool UiRect::ContainsWorldPoint(Vec3 point) const {
    const Rect own = rect();
    // The sign of the distance is ignored, so the point may lie on either side of the plane.
    const auto hit = Intersect({point, sceneObject()->forward()}, sceneObject()->localToWorld());
    return hit && own.Contains(Vec2(*hit));
}

void UiRect::OnReparented(SceneObject::Keep keep) {
    // Keeping the world pose means keeping the size, so the size delta is worked out anew: a size
    // of 100 over an anchor span of 300 gives -200. In the other cases Bind keeps the anchored
    // position and size delta, and the rectangle changes with its parent.
    if (keep == SceneObject::Keep::WorldPose && bound_) {
        TakeUpWithParent();
        sizeDelta_ = size_ - anchorSpan();
        Apply(Vec2(sceneObject()->localPosition()) - anchorPoint());
    }
    Bind();
    detail::CanvasContents::Invalidate();
}

void UiRect::OnChildrenChanged() {
    detail::CanvasContents::Invalidate();
}

// Const because getters call it, though it may move the object and raise onResized. It costs
// little while the parent stays the same.
void UiRect::Bind() const {
    if (bound_ && boundParent_ == sceneObject()->parent()) return;
    auto& self = const_cast<UiRect&>(*this);
    if (std::exchange(self.bound_, true)) {
        // Read before the new parent is taken up, as a moved object's position is measured from
        // the old anchor point.
        const Vec2 position = CurrentAnchoredPosition();
        self.TakeUpWithParent();
        self.Apply(position);
        return;
    }
    self.TakeUpWithParent();
    self.size_ = anchorSpan() + sizeDelta_;  // Getting a first size is no resizing.
    // On first binding, the local position that the object already has is the one to keep.
    self.Apply(Vec2(sceneObject()->localPosition()) - anchorPoint());
    if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->Fit();
}

void UiRect::TakeUpWithParent() {
    // In this order: binding the parent makes its bound children follow, and this is not yet one.
    const Ref<UiRect> outer = parent();
    parentRect_ = outer ? outer->rect() : Rect{};
    boundParent_ = sceneObject()->parent();
}

Vec2 UiRect::anchorSpan() const {
    return parentRect_.size() * (anchorMax_ - anchorMin_);
}

Vec2 UiRect::anchorPoint() const {
    // In a parent reaching from -100 to 100, an anchor at 1 gives 100, and anchors at 0 and 1 with
    // a central pivot give 0.
    return parentRect_.min + parentRect_.size() * anchorMin_ + anchorSpan() * pivot_;
}

void UiRect::Apply(Vec2 anchoredPosition) {
    const Ref<SceneObject>& object = sceneObject();
    const Vec2 position = anchorPoint() + anchoredPosition;
    if (position != Vec2(object->localPosition())) object->SetLocalPosition(position);
    anchoredPosition_ = anchoredPosition;
    appliedPosition_ = position;

    const Vec2 oldSize = std::exchange(size_, anchorSpan() + sizeDelta_);
    // The local origin is the pivot: a size of 96 with its pivot at the top right runs from -96 to
    // 0.
    const Rect oldRect = std::exchange(rect_, Rect::FromCorner(-pivot_ * size_, size_));
    // Children sit in local coordinates, so a mere move does not concern them.
    if (rect_ == oldRect) return;
    for (const Ref<SceneObject>& child : object->children()) {
        const Ref<UiRect> inner = child ? child->Get<UiRect>() : Ref<UiRect>();
        // A child that is not yet bound here picks up the rectangle in its own Bind.
        if (inner && inner->boundParent_ == object) inner->Follow(rect_);
    }
    // A new pivot changes the rectangle but not the size. The children have followed by now, and
    // there is no resize to report.
    if (size_ == oldSize) return;
    Layout::NoteResized(object, size_.x != oldSize.x);
    onResized.Raise();
}

void UiRect::Follow(const Rect& parentRect) {
    // Must be read while the old parent rectangle is still in place, for the same reason as in
    // Bind.
    const Vec2 position = CurrentAnchoredPosition();
    parentRect_ = parentRect;
    Apply(position);
}
