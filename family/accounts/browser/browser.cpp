/*
 * Shows web pages in the app's own web view or in the system's browser, and holds the one browser
 * object that callers reach through PlatformBrowser. AndroidBrowser's OpenURL records which way
 * the latest page went, and the calls that follow touch the web view only if the page went there.
 */
#include "family/accounts/browser/browser.h"

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/device/device.h"
#include "platform/device/web_view.h"

namespace Zevrin::Browser {

namespace {

Static<std::shared_ptr<IBrowser>> platformBrowser{
    []() -> std::shared_ptr<IBrowser> { return std::make_shared<AndroidBrowser>(); }};

}  // namespace

void AndroidBrowser::OpenURL(const std::string& url, bool /*autoClose*/, bool fullscreen) {
    // Set before the early return, because Dismiss, ClearBrowsingData and the Google notices all
    // read it afterwards.
    usingFullscreen_ = fullscreen;
    if (fullscreen) return WebView::Show(url);
    Device::OpenUrl(url);
}

void AndroidBrowser::Dismiss() {
    if (usingFullscreen_) WebView::Close();
}

void AndroidBrowser::ClearBrowsingData() {
    if (usingFullscreen_) WebView::ClearBrowsingData();
}

void AndroidBrowserWithGoogleSignIn::NotifyGoogleAuthToken(const std::string& token,
                                                           const std::string& email) {
    if (usingFullscreen()) WebView::NotifyGoogleAuthToken(token, email);
}

void AndroidBrowserWithGoogleSignIn::NotifyGoogleAuthError(const std::string& authError) {
    Log::Info("AndroidBrowserWithGoogleSignIn NotifyGoogleAuthError:{}", authError);
    if (usingFullscreen()) WebView::NotifyGoogleAuthError(authError);
}

// Logs the address up to its query: "a/b?t=1" is cut at index 3 to "a/b", and without a '?' find
// gives npos and the whole address is kept.
void AndroidBrowserChromeCustomTabs::OpenURL(const std::string& url, bool /*autoClose*/,
                                             bool /*fullscreen*/) {
    // The query may hold a guest's token.
    Log::Info("AndroidBrowserChromeCustomTabs.OpenURL:{}", url.substr(0, url.find('?')));
    WebView::Show(url);
}

void AndroidBrowserChromeCustomTabs::Dismiss() {
    WebView::Close();
}

// Gives a reference to the holder itself, so assigning to it replaces the browser for later
// callers.
std::shared_ptr<IBrowser>& BrowserUtils::PlatformBrowser() {
    return *platformBrowser;
}

}  // namespace Zevrin::Browser
