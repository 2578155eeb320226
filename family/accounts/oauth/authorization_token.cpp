/*
 * Merges a new token into an old one, prints it without its secrets and lists its JSON fields.
 */
#include "family/accounts/oauth/authorization_token.h"

#include <fmt/format.h>

#include "platform/storage/json.h"

namespace Zevrin::OAuth {

void AuthorizationToken::Refresh(AuthorizationToken answer) {
    // An answer may leave out the refresh token. The old one is then carried over, as the
    // assignment below would erase it.
    if (answer.refresh_token.empty()) answer.refresh_token = refresh_token;
    // An issue time already present is kept, and a missing one becomes now, in ticks.
    if (answer.IssuedAtIsNull()) answer.issued_at = DateTime::Now().ticks();
    *this = std::move(answer);
}

std::string AuthorizationToken::ToString() const {
    // Shows only whether a secret is there, never its value.
    const auto hidden = [](const std::string& secret) {
        return secret.empty() ? "absent" : "present";
    };
    return fmt::format(
        "- Access token   : {}\n"
        "- Expires in     : {}\n"
        "- Issued at      : {}\n"
        "-                 -> {}\n"
        "- Refresh token  : {}\n"
        "- Scope          : {}\n"
        "- Token type     : {}\n"
        "- ID Token       : {}\n"
        "- Device secret  : {}\n",
        hidden(access_token), expires_in, issued_at, IssuedAt().ToString(), hidden(refresh_token),
        scope, token_type, hidden(id_token), hidden(device_secret));
}

void AuthorizationToken::Describe(JsonFields& f) {
    f("access_token", access_token);
    f("expires_in", expires_in);
    f("issued_at", issued_at);
    f("refresh_token", refresh_token);
    f("scope", scope);
    f("token_type", token_type);
    f("id_token", id_token);
    f("device_secret", device_secret);
}

}  // namespace Zevrin::OAuth
