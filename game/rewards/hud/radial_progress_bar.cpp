/*
 * Turns a growing total into a share of the ring and eases the shown fill towards it.
 */
#include "game/rewards/hud/radial_progress_bar.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/ui/graphics/image.h"

void RadialProgressBar::SetValue(float value, bool lerpValue) {
    // With a maximum of 5, 7 gives 0.4 and 5 gives 0.
    targetValue_ = std::fmod(value, maxValue_) / maxValue_;
    if (targetValue_ == 0 || !lerpValue) value_ = targetValue_;
}

void RadialProgressBar::OnUpdate() {
    constexpr float catchUpRate = 10;
    value_ = Math::Lerp(value_, targetValue_, Time::unscaledDeltaTime() * catchUpRate);
    barImage_->SetFillAmount(value_);
}
