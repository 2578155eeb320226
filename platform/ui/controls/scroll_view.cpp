/*
 * Moves the content's local position inside its parent, whether a drag, the wheel, a setter or a
 * glide asks for it; these paths meet in MoveContent, which raises the event. The range from
 * travel is what positions are measured against. While drag_ is set, the late update only measures
 * velocity_ from how far the content moved; once it is empty, Coast turns that velocity into a
 * glide, or a return to the range.
 */
#include "platform/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/layout/layout.h"
#include "platform/ui/ui.h"

namespace {

/// The share of its speed that a glide keeps after a second.
constexpr float glideKept = 0.135f;
constexpr float restingSpeed = 2;
constexpr float restingDistance = 0.1f;
constexpr float springSeconds = 0.1f;
/// How readily it follows the finger past an end.
constexpr float stretchiness = 0.55f;
/// How quickly, per second, the measured speed takes on the finger's.
constexpr float speedTracking = 20;
constexpr float unitsPerNotch = 80;
constexpr float smallestThumb = 0.1f;

/// Grows ever more slowly, and never beyond the viewport's length.
float Stretched(float overshoot, float viewLength) {
    // Guards the division below. With a view 400 long, an overshoot of 400 gives a pull of 0.55
    // and shows as about 142.
    if (viewLength <= 0) return 0;
    const float pull = std::abs(overshoot) * stretchiness / viewLength;
    return std::copysign(viewLength * pull / (pull + 1), overshoot);
}

}  // namespace

Vec2 ScrollView::contentPosition() const {
    return Vec2(content->sceneObject()->localPosition());
}

Rect ScrollView::travel() const {
    const Rect view = content->parent()->rect();
    const Vec2 scale(content->sceneObject()->localScale());
    const Rect own{content->rect().min * scale, content->rect().max * scale};
    const Vec2 spare = glm::max(view.size() - own.size(), 0.f);
    const Vec2 hidden = glm::max(own.size() - view.size(), 0.f);
    // The position that puts the content's lower edge on the view's. For a view from 0 to 100 and
    // content from 0 to 300 it is 0, with 200 hidden, so the range is -200 to 0. Content from -30
    // to 30 with a central pivot has 40 to spare, and both ends are 30 + 20 = 50.
    const Vec2 atStart = view.min - own.min + spare * content->pivot();
    return {atStart - hidden, atStart};
}

Vec2 ScrollView::normalizedPosition() const {
    if (!content) return {};
    const Rect range = travel();
    // An axis with nothing to scroll keeps the pivot as its answer, which avoids dividing by zero.
    // Content pulled past an end gives values outside 0 to 1.
    Vec2 position = content->pivot();
    for (const int axis : {0, 1}) {
        if (range.size()[axis] > 0) {
            position[axis] = (range.max - contentPosition())[axis] / range.size()[axis];
        }
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetHorizontalPosition(position.x);
    SetVerticalPosition(position.y);
}

void ScrollView::SetHorizontalPosition(float position) {
    SetPositionAlong(0, position);
}

void ScrollView::SetVerticalPosition(float position) {
    SetPositionAlong(1, position);
}

void ScrollView::SetPositionAlong(int axis, float position) {
    if (!content) return;
    Ui::UpdateLayout();
    Layout::Rebuild(content->sceneObject());  // During assembly nothing is pending yet.
    const Rect range = travel();
    Vec2 target = contentPosition();
    target[axis] = Math::Lerp(range.max[axis], range.min[axis], position);
    velocity_[axis] = 0;
    MoveContent(target);
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 current = contentPosition();
    position = {horizontal ? position.x : current.x, vertical ? position.y : current.y};
    if (position == current) return;
    content->sceneObject()->SetLocalPosition(position);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollView::OnPointerEnter(const PointerEvent& event) {
    if (!event.isDragging) StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // A mostly sideways drag on a vertical list goes to an ancestor that takes drags; without one,
    // the list keeps it and follows its vertical part.
    const bool crosswise = moved.x > moved.y ? !horizontal : !vertical;
    const Ref<SceneObject>& outer = sceneObject()->parent();
    if (!content || (crosswise && outer && outer->GetInParents<IDragListener>())) {
        event.PassOn();
        return;
    }
    // From where it was before this frame's move, or a quick flick would lose that stretch.
    if (const auto point = content->parent()->ScreenToLocal(event.position - event.delta)) {
        drag_ = Drag{event.pointerId, contentPosition() - *point};
        previousPosition_ = contentPosition();
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || !drag_ || drag_->pointerId != event.pointerId) return;
    const Ref<UiRect> viewport = content->parent();
    const std::optional<Vec2> point = viewport->ScreenToLocal(event.position);
    if (!point) return;
    // Worked out from the finger and the grip, not from the current position, so the stretch does
    // not build up from event to event.
    const Vec2 wanted = *point + drag_->grip;
    Vec2 position = travel().ClosestPoint(wanted);
    if (elastic) {
        const Vec2 overshoot = wanted - position;
        position += Vec2(Stretched(overshoot.x, viewport->width()),
                         Stretched(overshoot.y, viewport->height()));
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (!drag_ || drag_->pointerId != event.pointerId) return;
    drag_.reset();
    if (!inertia) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content) return;
    // Most mice have only the one wheel, whichever way the list runs.
    const Vec2 notches = vertical ? event.scroll : Vec2(event.scroll.x - event.scroll.y, 0);
    StopMovement();
    // The content moves against the notches: a scroll.y of -1 in a horizontal view counts as 1 and
    // moves it 80 units left. The wheel stops at the ends, even when elastic.
    MoveContent(travel().ClosestPoint(contentPosition() - notches * unitsPerNotch));
}

void ScrollView::OnDisable() {
    drag_.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float deltaTime = Time::unscaledDeltaTime();
    if (!content || deltaTime <= 0) return;
    if (drag_) {
        const Vec2 speed = (contentPosition() - previousPosition_) / deltaTime;
        // Blends by elapsed time, whatever the frame rate: at 60 frames a second, exp(-20 / 60)
        // keeps about 72% of the old speed. A finger that rests before lifting thus loses its
        // speed.
        velocity_ = Math::Lerp(speed, velocity_, std::exp(-speedTracking * deltaTime));
        previousPosition_ = contentPosition();
    } else {
        MoveContent(Coast(contentPosition(), velocity_, deltaTime));
    }
    // A listener of onValueChanged may have cleared the content meanwhile.
    if (thumb && content) ShowThumb();
}

Vec2 ScrollView::Coast(Vec2 position, Vec2& velocity, float deltaTime) {
    const Rect range = travel();
    const Vec2 within = range.ClosestPoint(position);
    for (const int axis : {0, 1}) {
        float& at = position[axis];
        float& speed = velocity[axis];
        if (!(axis == 0 ? horizontal : vertical)) {
            speed = 0;
        } else if (at == within[axis]) {
            // The decay follows time, not frames: 1000 units a second become 135 after one second.
            speed = std::abs(speed) < restingSpeed ? 0 : speed * std::pow(glideKept, deltaTime);
            at += speed * deltaTime;
        } else if (elastic && std::abs(at - within[axis]) > restingDistance) {
            at = Math::SmoothDamp(at, within[axis], speed, springSeconds, deltaTime);
        } else {
            at = within[axis];
            speed = 0;
        }
    }
    if (elastic) return position;
    const Vec2 stopped = range.ClosestPoint(position);
    // An axis that hit an end loses its speed; the other keeps its own.
    velocity *= Vec2(glm::equal(stopped, position));
    return stopped;
}

void ScrollView::ShowThumb() {
    const float hidden = travel().height();
    thumb->sceneObject()->SetActive(hidden > restingDistance);
    if (hidden <= restingDistance) return;
    const float view = content->parent()->height();
    // With a view of 400 and 1200 hidden, the thumb takes a quarter; at position 0.5 it spans
    // 0.375 to 0.625. The position is clamped because stretched content goes beyond 0 and 1.
    const float share = std::max(view / (view + hidden), smallestThumb);
    const float bottom = Math::Clamp01(normalizedPosition().y) * (1 - share);
    thumb->SetAnchors({thumb->anchorMin().x, bottom}, {thumb->anchorMax().x, bottom + share});
}
