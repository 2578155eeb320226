#pragma once

#include <string>

#include "family/accounts/oauth/oauth_settings.h"
#include "platform/net/http_request.h"

/// The forms that are posted to the token and revocation endpoints.
namespace Zevrin::OAuth::TokenForms {

/// The verifier is left out if it is empty, and so in both forms is the client's secret.
HttpForm CodeExchange(const OAuthSettings& client, const std::string& code,
                      const std::string& codeVerifier);
HttpForm Refresh(const OAuthSettings& client, const std::string& refreshToken);
HttpForm Revocation(const std::string& token, const std::string& tokenTypeHint);

}  // namespace Zevrin::OAuth::TokenForms
