/*
 * Samples the easing functions and the keyed curve at chosen times. One test sweeps every ease by
 * number for its ends and its smoothness; the others compare single values.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include "platform/core/curve.h"

namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutLeaps) {
    constexpr int steps = 2000;
    for (int number = 1; number <= static_cast<int>(Ease::InOutFlash); ++number) {
        const auto ease = static_cast<Ease>(number);
        EXPECT_EQ(Eased(ease, 0), 0) << number;
        EXPECT_EQ(Eased(ease, 1), 1) << number;
        // A float counter, so that the divisions below are not between integers. Neighbours are
        // 1/2000 apart, and a larger step than 0.04 counts as a leap.
        for (float i = 0; i < steps; ++i) {
            ASSERT_NEAR(Eased(ease, i / steps), Eased(ease, (i + 1) / steps), 0.04) << number;
        }
    }
}

TEST(EaseTest, MatchesKnownValues) {
    // The powers can be checked by hand: InQuart at a half is 0.5^4 = 0.0625.
    const struct {
        Ease ease;
        float time, progress;
    } cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::OutExpo, 0.3f, 0.875f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::InBack, 0.5f, -0.0877f},
        {Ease{27}, 0.5f, 1.0877f},          {Ease::InOutBack, 0.25f, -0.0997f},
        {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::InFlash, 0.5f, 0.25f},
    };
    for (const auto& [ease, time, progress] : cases) {
        EXPECT_NEAR(Eased(ease, time), progress, 1e-4) << static_cast<int>(ease);
    }
    EXPECT_NEAR(Eased(Ease::OutElastic, 0.15f, 1), 1.3536f, 1e-4);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.5f, 0.5f), 0.9375f, 1e-4);
    // After half of four flashes the value is back at its start.
    EXPECT_EQ(Eased(Ease::Flash, 0.5f, 4), 0);
}

TEST(CurveTest, InterpolatesBetweenKeysAndHoldsBeyondThem) {
    // The keys are given out of order and sorted by time. At 0.25 the smooth blend is 0.15625, and
    // 2 + 2 * 0.15625 = 2.3125.
    const Curve swell{{3, 0}, {0, 2}, {1, 4}};
    EXPECT_EQ(swell.Evaluate(-1), 2);
    EXPECT_FLOAT_EQ(swell.Evaluate(0.25f), 2.3125f);
    EXPECT_EQ(swell.Evaluate(1), 4);
    EXPECT_EQ(swell.Evaluate(9), 0);
    EXPECT_FLOAT_EQ(Curve::Linear(swell.keys()).Evaluate(1.5f), 3);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

}  // namespace
