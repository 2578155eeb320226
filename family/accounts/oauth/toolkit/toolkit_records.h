#pragma once

#include <string>
#include <vector>

#include "family/accounts/oauth/authorization_token.h"
#include "family/accounts/oauth/oauth_settings.h"
#include "platform/core/error.h"
#include "platform/core/event.h"

// The toolkit's older OAuth client, which works with events and routines. It is a library for the
// apps that are built on it; the framework itself uses Zevrin::OAuth.
namespace ORVO::Backend::OAuth {

using Zevrin::OAuth::AuthorizationToken;

/// With the code and the state.
using AuthorizationCodeEvent = Event<const std::string&, const std::string&>;
using AuthorizationTokenEvent = Event<const AuthorizationToken&>;
using AuthorizationErrorEvent = Event<const std::string&>;

struct OAuthSettings : Zevrin::OAuth::OAuthSettings {
    enum class AndroidBrowserSettings { ExternalBrowserApp, Fullscreen };

    /// Only a mobile device heeds it.
    AndroidBrowserSettings androidBrowserSettings = AndroidBrowserSettings::ExternalBrowserApp;
};

class LoginException final : public Error {
public:
    using Error::Error;
};

class OAuthException final : public Error {
public:
    using Error::Error;
};

}  // namespace ORVO::Backend::OAuth
