/*
 * Checks the IP lookup against a test backend with prepared answers, and RSA encryption with key
 * files written for the test. Both are steered through ServiceSettings::current(), which has to be
 * changed before the call that reads it.
 */
#include "game/foundation/config/service_settings.h"
#include "game/foundation/network/ip_stack.h"
#include "game/foundation/network/rsa_encrypt.h"
#include "platform/crypto/rsa.h"
#include "platform/storage/files.h"
#include "tests/backend/backend.h"
#include "tests/harness/app_test.h"

using namespace IPStack;

namespace {

using Services = AppTest;

TEST_F(Services, ALookupTellsWhereEuropeanRulesHoldWhateverTheAnswerLacks) {
    Backend backend;
    backend.Route("GET", "/", BackendResponse{});
    ServiceSettings::current().heartbeatUrl = ServiceSettings::current().webApiUrl =
        backend.url("/");

    // The expected value is empty where the callback must get no response: an empty body, one that
    // is not JSON, or status 500 even with valid JSON. "NO" counts without any is_eu field, so the
    // country code alone can decide.
    const std::pair<BackendResponse, std::optional<bool>> cases[] = {
        {{200, R"({"country_code": "DE", "location": {"is_eu": true}})"}, true},
        {{200, R"({"country_code": "NO"})"}, true},
        {{200, R"({"country_code": "gb", "location": null})"}, false},
        {{200, ""}, std::nullopt},
        {{200, "<html>"}, std::nullopt},
        {{500, "{}"}, std::nullopt}};
    for (const auto& [answer, expected] : cases) {
        backend.Route("GET", "/api/ip/lookup", answer);
        std::vector<std::optional<bool>> results;
        IPStackAPI::IPLookup([&](const auto& response) {
            results.push_back(response ? std::optional(IPStackUtil::IsGDPRCountry(*response))
                                       : std::nullopt);
        });
        ASSERT_TRUE(RunUntil([&] { return !results.empty(); }));
        // Leaves time for a second callback, which would add an entry and fail the one-element
        // match.
        RunFrames(2);
        EXPECT_THAT(results, testing::ElementsAre(expected)) << answer.body;
    }
}

TEST_F(Services, RsaUsesTheKeyFilesOfTheSettings) {
    EXPECT_THROW(RSAEncrypt::Encrypt("x", true), FileError);

    const RsaKey key = RsaKey::Generate(RSAEncrypt::keyLength);
    ServiceSettings& settings = ServiceSettings::current();
    Files::Write(settings.publicKeyFile = temporaryFolder() / "public", key.ToPublicXml());
    Files::Write(settings.privateKeyFile = temporaryFolder() / "private", key.ToPrivateXml());
    for (bool oaep : {true, false})
        EXPECT_EQ(RSAEncrypt::DecryptText(RSAEncrypt::EncryptText("blå €", oaep).value(), oaep),
                  "blå €");

    ExpectError("");
    // Text too long for the key gives an empty result, whereas the missing key file above makes
    // Encrypt throw.
    EXPECT_FALSE(RSAEncrypt::Encrypt(std::string(300, 'x'), true));
}

}  // namespace
