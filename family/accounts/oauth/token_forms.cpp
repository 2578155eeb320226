/*
 * Fills in the form fields of the code exchange, the renewal and the revocation; the caller
 * chooses the endpoint and posts them.
 */
#include "family/accounts/oauth/token_forms.h"

namespace Zevrin::OAuth::TokenForms {

namespace {

void AddClient(HttpForm& form, const OAuthSettings& client) {
    form.AddField("client_id", client.clientId);
    if (!client.clientSecret.empty()) form.AddField("client_secret", client.clientSecret);
}

}  // namespace

HttpForm CodeExchange(const OAuthSettings& client, const std::string& code,
                      const std::string& codeVerifier) {
    HttpForm form;
    // The server compares this `redirect_uri` with the one in the authorization request, so both
    // must come from the same setting.
    form.AddField("grant_type", "authorization_code")
        .AddField("code", code)
        .AddField("redirect_uri", client.redirectUri);
    AddClient(form, client);
    if (!codeVerifier.empty()) form.AddField("code_verifier", codeVerifier);
    return form;
}

HttpForm Refresh(const OAuthSettings& client, const std::string& refreshToken) {
    HttpForm form;
    form.AddField("grant_type", "refresh_token").AddField("refresh_token", refreshToken);
    AddClient(form, client);
    return form;
}

HttpForm Revocation(const std::string& token, const std::string& tokenTypeHint) {
    // The hint only helps the server to find the token sooner, and RFC 7009 lets it be ignored.
    return HttpForm().AddField("token", token).AddField("token_type_hint", tokenTypeHint);
}

}  // namespace Zevrin::OAuth::TokenForms
