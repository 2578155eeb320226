#pragma once

#include "platform/ui/controls/control.h"

struct SliderRange {
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
};

/// A value within a range, from left to right. When it is not interactable it is a progress bar.
class Slider final : public Control, public IDragListener {
public:
    static constexpr bool copyable = true;

    explicit Slider(const SliderRange& range = {});

    /// Only on a change, be it by a finger or by SetValue.
    Event<float> onValueChanged;

    /// Both optional. The slider moves their anchors across their parents: the fill's right one,
    /// and both of the handle's.
    Ref<UiRect> fill;
    Ref<UiRect> handle;

    float value() const { return value_; }
    /// Clamps it to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    const SliderRange& range() const { return range_; }
    void SetRange(const SliderRange& range);

private:
    void OnCreate() override { SetValueWithoutNotify(value_); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    SliderRange range_;
    float value_;
};
