/*
 * Answers the web page's request for a Google sign-in: the event starts the device's sign-in, and
 * the token or error goes back through the platform browser. Initilize has to supply the client id
 * before the first request.
 */
#include "family/accounts/login/google_sign_in_bridge.h"

#include "family/accounts/browser/browser.h"
#include "platform/async/task_combinators.h"
#include "platform/core/log.h"
#include "platform/device/web_view.h"

void GoogleSignInBridge::Initilize(std::string webClientId) {
    configuration_ = {.webClientId = std::move(webClientId)};
}

void GoogleSignInBridge::OnCreate() {
    WebView::onGoogleSignInRequested.Subscribe(this,
                                               [this] { UserClickedSignInButton().Forget(); });
}

Task<> GoogleSignInBridge::UserClickedSignInButton() {
    using namespace Zevrin::Browser;
    // Settled gives a failure as a value, so it can be passed on to the page. After a cancelled
    // sign-in the page is told nothing.
    const auto signIn = co_await Settled(GoogleSignIn::SignIn(configuration_));
    if (signIn.isCancelled()) co_return;
    // Throws std::bad_cast unless the browser in use is an IBrowserWithGoogleSignIn, so one must
    // be installed by now.
    auto& browser = dynamic_cast<IBrowserWithGoogleSignIn&>(*BrowserUtils::PlatformBrowser());
    if (signIn.failed()) {
        Log::Info("GoogleSignInBridge error: {}", Errors::Describe(signIn.error()));
        browser.NotifyGoogleAuthError(Errors::Message(signIn.error()));
    } else {
        browser.NotifyGoogleAuthToken(signIn.Result().idToken, signIn.Result().email);
    }
}
