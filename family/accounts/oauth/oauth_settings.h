#pragma once

#include <string>
#include <vector>

#include "platform/storage/json_fwd.h"

namespace Zevrin::OAuth {

/// Where parents sign in, and as which client.
struct OAuthSettings {
    struct AdditionalAuthorizationParameter {
        std::string key;
        std::string value;

        void Describe(JsonFields& f);
    };

    /// May carry a query. The login screen sets it before each attempt.
    std::string authorizationEndpoint;
    std::string tokenEndpoint;
    std::string revokeTokenEndpoint;
    std::vector<std::string> scope{"public"};
    /// Only the toolkit's client heeds these two.
    std::vector<AdditionalAuthorizationParameter> additionalAuthorizationParameters;
    bool disablePKCE = false;
    std::string clientId;
    std::string clientSecret;
    /// Also read from its older form, "customUriScheme" and "redirectPath".
    std::string redirectUri;
    /// A page that is opened at logout, to end the browser's own session.
    std::string sessionDestructionEndpoint;

    void Describe(JsonFields& f);
};

}  // namespace Zevrin::OAuth
