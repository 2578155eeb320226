#pragma once

#include "family/shell/navigation/screen_data.h"

/// What the login screen is opened for.
struct LoginScreenLaunchData final : ScreenLaunchData {
    enum class Actions { Login, Signup, ChooseSignupLoginOrSkip, SharedLoginOnly };

    LoginScreenLaunchData(Actions action, bool ignoreBrowserLoginCookie)
        : action(action), ignoreBrowserLoginCookie(ignoreBrowserLoginCookie) {}

    Actions action;
    /// Has the page ask for the password even if the browser is still signed in.
    bool ignoreBrowserLoginCookie;
};
