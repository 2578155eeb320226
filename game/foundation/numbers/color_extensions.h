#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"

/// A colour's brightness, which is the value of Color::ToHsv. The results are opaque.
namespace ColorExtensions {

inline Color SetVibrance(Color color, float vibrance) {
    const Hsv hsv = color.ToHsv();
    return Color::FromHsv({hsv.h, hsv.s, Math::Clamp01(vibrance)});
}

/// By so many 255ths, without a limit.
inline Color AdjustVibrance(Color color, float amount) {
    const Hsv hsv = color.ToHsv();
    return Color::FromHsv({hsv.h, hsv.s, hsv.v + amount / 255});
}

}  // namespace ColorExtensions
