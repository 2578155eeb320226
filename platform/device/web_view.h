#pragma once

#include <string>

#include "platform/core/event.h"

/// Shows a sign-in page, whose redirect comes back as Device::onDeepLink.
///
/// On Linux the page opens in the user's browser, which the app can neither close nor reach into.
/// A redirect to the app's scheme arrives as any link does. If the URL's "redirect_uri" is a
/// loopback address, that is listened on until Close (RFC 8252).
class WebView {
public:
    /// What the browser is shown once it has been redirected to a loopback address.
    static const char* const returnPage;

    /// The page wants the device to sign in with Google. On Linux the page does that itself.
    static inline Event<> onGoogleSignInRequested;

    /// Replaces any earlier page. Throws if no browser starts or the address cannot be listened on.
    static void Show(const std::string& url);
    static void Close();
    static bool isShown();

    // These are for a page that is shown within the app. The user's browser is left alone.
    static void ClearBrowsingData() {}
    static void NotifyGoogleAuthToken(const std::string& /*token*/, const std::string& /*email*/) {}
    static void NotifyGoogleAuthError(const std::string& /*error*/) {}
};
