#pragma once

/// The base of what a screen is launched with.
struct ScreenLaunchData {
    virtual ~ScreenLaunchData() = default;
};

/// The answer of a screen that has nothing to say, and the base of the others'.
struct ScreenCompletionDefault {
    virtual ~ScreenCompletionDefault() = default;
};
