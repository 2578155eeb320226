#pragma once

#include "platform/scene/behaviour.h"

class Image;

/// A ring that fills, and is empty again whenever it has come full.
class RadialProgressBar final : public Behaviour {
public:
    RadialProgressBar(Ref<Image> barImage, float maxValue)
        : barImage_(std::move(barImage)), maxValue_(maxValue) {}

    /// It always jumps to empty.
    void SetValue(float value, bool lerpValue);

private:
    void OnUpdate() override;

    Ref<Image> barImage_;
    float maxValue_;
    float value_ = 0;
    float targetValue_ = 0;
};
