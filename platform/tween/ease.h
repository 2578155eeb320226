#pragma once

/// How a tween's progress follows its time. Data may hold these numbers, so they stay as they are.
enum class Ease {
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    /// The flashes go there and back: their overshoot is the number of passes.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

/// Makes a back easing go a tenth beyond its end.
inline constexpr float defaultOvershoot = 1.70158f;

/// The progress at a time from 0 to 1; it may leave that range. `overshoot` is how far a back
/// easing goes, an elastic one's amplitude, or a flash's passes. `period` is an elastic one's, as
/// a share of the whole time; 0 gives the usual one.
float Eased(Ease ease, float time, float overshoot = defaultOvershoot, float period = 0);
/// The same curve, for a time that is not clamped: before 0 and after 1 it follows the formula on.
float EasedUnclamped(Ease ease, float time, float overshoot = defaultOvershoot, float period = 0);
