/*
 * Keeps a value clamped to its range and shows it by moving the anchors of the fill and the
 * handle. Setters and drags end in SetValueWithoutNotify; SetValue wraps it and raises the event
 * if the stored value ended up different.
 */
#include "platform/ui/controls/slider.h"

#include <cmath>

Slider::Slider(const SliderRange& range) : range_(range), value_(range.min) {
    feedback.pressedScale = 1;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Progress that is worked out as 0 of 0 is none.
    if (std::isnan(value)) value = range_.min;
    value_ = Math::Clamp(range_.wholeNumbers ? std::round(value) : value, range_.min, range_.max);
    const float x = normalizedValue();
    if (fill) fill->SetAnchorMax({x, fill->anchorMax().y});
    if (handle) handle->SetAnchors({x, handle->anchorMin().y}, {x, handle->anchorMax().y});
}

float Slider::normalizedValue() const {
    return Math::InverseLerp(range_.min, range_.max, value_);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Math::Lerp(range_.min, range_.max, fraction));
}

void Slider::SetRange(const SliderRange& range) {
    range_ = range;
    // A value of 8 in a new range of 0 to 5 becomes 5 and raises the event; one that still fits
    // only has its anchors moved.
    SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    if (!responds()) event.PassOn();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsHeldBy(event)) return;
    // The finger is measured in the rectangle that the anchors refer to, so the handle ends up
    // under it.
    const Ref<UiRect> track = handle ? handle->parent() : fill ? fill->parent() : uiRect();
    if (const std::optional<Vec2> point = track->ScreenToLocal(event.position)) {
        SetNormalizedValue(Math::InverseLerp(track->rect().min.x, track->rect().max.x, point->x));
    }
}
