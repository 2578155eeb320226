/*
 * Maps the settings to their JSON keys, and builds the redirect address from its two older keys
 * where the newer one gives none.
 */
#include "family/accounts/oauth/oauth_settings.h"

#include "platform/storage/json.h"

namespace Zevrin::OAuth {

void OAuthSettings::AdditionalAuthorizationParameter::Describe(JsonFields& f) {
    f("key", key);
    f("value", value);
}

void OAuthSettings::Describe(JsonFields& f) {
    f("authorizationEndpoint", authorizationEndpoint);
    f("tokenEndpoint", tokenEndpoint);
    f("revokeTokenEndpoint", revokeTokenEndpoint);
    f("scope", scope);
    f("additionalAuthorizationParameters", additionalAuthorizationParameters);
    f("disablePKCE", disablePKCE);
    f("clientId", clientId);
    f("clientSecret", clientSecret);
    f("redirectUri", redirectUri);

    std::string scheme, path;
    f("customUriScheme", scheme);
    f("redirectPath", path);
    if (redirectUri.empty() && !scheme.empty() && !path.empty())
        redirectUri = scheme + "://" + path;

    f("sessionDestructionEndpoint", sessionDestructionEndpoint);
}

}  // namespace Zevrin::OAuth
