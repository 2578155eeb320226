#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"

/// The surface that the app draws on. Screen points are pixels from its bottom left corner.
class Screen {
public:
    static inline Event<> onResized;

    static int width();
    static int height();
    static Vec2 size() { return Vec2(width(), height()); }
    static float aspect() { return size().x / size().y; }
    /// The part that no notch or rounded corner covers.
    static Rect safeArea() { return {{}, size()}; }
    /// 0 when it is not known.
    static float dpi();

    /// For the window and the test harness.
    static void Resize(int width, int height, float dpi = 0);
};
