#pragma once

#include "platform/core/event.h"

/// The running app as a whole.
class Application {
public:
    /// True when it goes to the background, false when it returns.
    static inline Event<bool> onPause;
    /// True when it gains the focus.
    static inline Event<bool> onFocus;
    /// Once, while everything is still there.
    static inline Event<> onQuitting;

    /// Ends the app after this frame.
    static void Quit();
    static bool isQuitting();

    static bool isPaused();
    static bool isFocused();
    /// For the window and the test harness. They tell subscribers and behaviours of a change.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};
