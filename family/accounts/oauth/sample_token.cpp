/*
 * Assembles a JWT by hand, pads it to a fixed length and wraps it in a token whose other fields
 * are constants.
 */
#include "family/accounts/oauth/sample_token.h"

#include "platform/crypto/crypto.h"

namespace Zevrin::OAuth {

AuthorizationToken SampleToken() {
    constexpr std::size_t length = 480;
    std::string jwt = Crypto::ToBase64Url(R"({"kid":"sample","typ":"JWT","alg":"RS256"})") + '.' +
                      Crypto::ToBase64Url(R"({"sub":"UserStub","iss":"https://zevrin.example",)"
                                          R"("exp":1757496034,"iat":1757494800})") +
                      '.';
    jwt.resize(length, 'A');  // A signature of zeros.
    // 1234 is also the JWT's `exp` less its `iat`, so the two lifetimes agree. `issued_at` stays 0
    // until a holder stamps it.
    return {.access_token = jwt,
            .expires_in = 1234,
            .refresh_token = "fakeRenewalMarker",
            .scope = "dummyScope",
            .token_type = "dummyTokenType"};
}

}  // namespace Zevrin::OAuth
