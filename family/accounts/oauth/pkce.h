#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/crypto.h"

// The pieces of an authorization request with PKCE (RFC 7636).
namespace Zevrin::OAuth {

/// Unpredictable values, whatever the game's seed.
namespace CryptoRandom {

/// From 0 up to but excluding `maxValue`.
inline int Next(int maxValue) {
    return Crypto::RandomRange(0, maxValue);
}
/// Each character is drawn from the alphabet.
std::string NextText(std::string_view alphabet, int length);
/// What ties a redirect to the request that it answers.
std::string NextState();

}  // namespace CryptoRandom

/// The challenge goes out with the request, and the verifier later proves who sent it.
struct CodeVerifier {
    std::string codeVerifier;
    std::string codeChallenge;
    std::string method;
};

namespace CodeVerifierGenerator {

CodeVerifier Create();
/// The verifier's S256 challenge.
std::string ShaAndUrlEncode(std::string_view codeVerifier);

}  // namespace CodeVerifierGenerator

namespace AuthorizationRequestBuilder {

/// Adds to any query that the endpoint has. Only the scopes are escaped.
std::string Build(std::string_view authorizationEndpoint, std::string_view clientID,
                  std::string_view state, std::string_view redirectURI,
                  const std::vector<std::string>& scopes, std::string_view codeChallenge,
                  std::string_view codeChallengeMethod);

}  // namespace AuthorizationRequestBuilder

}  // namespace Zevrin::OAuth
