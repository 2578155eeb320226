#pragma once

#include <memory>
#include <string>

namespace Zevrin::Browser {

/// Shows the back end's web pages. It answers nothing: a sign-in comes back as a deep link.
class IBrowser {
public:
    virtual ~IBrowser() = default;

    /// A full-screen page is shown for the app until it is dismissed. Any other is handed to the
    /// system's browser.
    virtual void OpenURL(const std::string& url, bool autoClose, bool fullscreen) = 0;
    virtual void Dismiss() = 0;
    virtual void ClearBrowsingData() = 0;
};

/// One that can hand the page the outcome of the device's own Google sign-in.
class IBrowserWithGoogleSignIn : public virtual IBrowser {
public:
    virtual void NotifyGoogleAuthToken(const std::string& token, const std::string& email) = 0;
    virtual void NotifyGoogleAuthError(const std::string& authError) = 0;
};

/// The platform's web view, or for a page that is not full-screen the system's browser.
class AndroidBrowser : public virtual IBrowser {
public:
    void OpenURL(const std::string& url, bool autoClose, bool fullscreen) override;
    void Dismiss() override;
    void ClearBrowsingData() override;

protected:
    /// Of the latest page.
    bool usingFullscreen() const { return usingFullscreen_; }

private:
    bool usingFullscreen_ = false;
};

/// The browser that the framework installs.
class AndroidBrowserWithGoogleSignIn final : public AndroidBrowser,
                                             public IBrowserWithGoogleSignIn {
public:
    void NotifyGoogleAuthToken(const std::string& token, const std::string& email) override;
    void NotifyGoogleAuthError(const std::string& authError) override;
    /// Closes a full-screen page.
    void EscapeKeyPressed() { Dismiss(); }
};

/// Shows every page for the app, and shares the browser's data, which it therefore never clears.
class AndroidBrowserChromeCustomTabs final : public IBrowser {
public:
    void OpenURL(const std::string& url, bool autoClose, bool fullscreen) override;
    void Dismiss() override;
    void ClearBrowsingData() override {}
};

namespace BrowserUtils {

/// The one in use, which may be replaced. To begin with it is an AndroidBrowser.
std::shared_ptr<IBrowser>& PlatformBrowser();

}  // namespace BrowserUtils

}  // namespace Zevrin::Browser
