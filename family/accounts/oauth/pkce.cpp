/*
 * Makes the random values of an authorization request and puts its URL together. Create draws a
 * verifier and derives the challenge from it; the caller sends the challenge through Build and
 * keeps the verifier for the token request.
 */
#include "family/accounts/oauth/pkce.h"

#include <limits>

#include <fmt/format.h>

#include "platform/text/strings.h"
#include "platform/text/url.h"

namespace Zevrin::OAuth {

namespace {

constexpr std::string_view verifierAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.~";
// RFC 7636 allows 43 to 128 characters. With 66 possible characters at each place, 43 of them hold
// nearly 260 bits.
constexpr int verifierLength = 43;

}  // namespace

std::string CryptoRandom::NextText(std::string_view alphabet, int length) {
    std::string text;
    // Next excludes its bound, so the index stays within 0 to 65 for the verifier's alphabet. An
    // empty alphabet has no valid index.
    for (int i = 0; i < length; ++i) text += alphabet[Next(static_cast<int>(alphabet.size()))];
    return text;
}

std::string CryptoRandom::NextState() {
    return std::to_string(Next(std::numeric_limits<int>::max()));
}

CodeVerifier CodeVerifierGenerator::Create() {
    const std::string verifier = CryptoRandom::NextText(verifierAlphabet, verifierLength);
    return {verifier, ShaAndUrlEncode(verifier), "S256"};
}

std::string CodeVerifierGenerator::ShaAndUrlEncode(std::string_view codeVerifier) {
    return Crypto::ToBase64Url(Crypto::Sha256(codeVerifier));
}

std::string AuthorizationRequestBuilder::Build(std::string_view authorizationEndpoint,
                                               std::string_view clientID, std::string_view state,
                                               std::string_view redirectURI,
                                               const std::vector<std::string>& scopes,
                                               std::string_view codeChallenge,
                                               std::string_view codeChallengeMethod) {
    // An endpoint ending in "/auth?lang=en" goes on with "&response_type=code", and one ending in
    // "/auth" with "?response_type=code".
    std::string url = fmt::format(
        "{}{}response_type=code&client_id={}&code_challenge={}&code_challenge_method={}&state={}",
        authorizationEndpoint, Strings::Contains(authorizationEndpoint, "?") ? '&' : '?', clientID,
        codeChallenge, codeChallengeMethod, state);
    if (!redirectURI.empty()) url.append("&redirect_uri=").append(redirectURI);
    // Joined first and escaped whole, so the spaces between scopes are escaped too.
    const std::string scope = Url::EscapeData(Strings::Join(scopes, " "));
    if (!scope.empty()) url.append("&scope=").append(scope);
    return url;
}

}  // namespace Zevrin::OAuth
