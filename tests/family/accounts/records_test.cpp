/*
 * Checks the pieces below a sign-in without the local server: the PKCE encoding, the authorization
 * address, token decoding, the backend settings and the account doubles. Most cases compare a
 * call's result with a literal. The last test needs AppTest, since it loads a resource and lets
 * time run.
 */
#include "family/accounts/access/jwt_token_decoder.h"
#include "family/accounts/access/login_access_stub.h"
#include "family/accounts/backend/backend_settings.h"
#include "family/accounts/backend/family_service_stub.h"
#include "family/accounts/oauth/pkce.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "services/persistence/data_persistence.h"
#include "tests/harness/app_test.h"

namespace {

using namespace Zevrin::OAuth;

TEST(Pkce, MatchesTheStandardsExample) {
    EXPECT_EQ(CodeVerifierGenerator::ShaAndUrlEncode("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    // The endpoint already has a query, so the parameters are joined with & and not a second
    // question mark. The empty fourth argument adds no parameter, and the two scopes become one
    // value, x%20y.
    EXPECT_EQ(AuthorizationRequestBuilder::Build("e?a=1", "c", "7", "", {"x", "y"}, "h", "S256"),
              "e?a=1&response_type=code&client_id=c&code_challenge=h&code_challenge_method=S256"
              "&state=7&scope=x%20y");
}

TEST(JwtTokenDecoder, RefusesMalformedTokens) {
    // The last part is no valid base64, yet the user id is read: the signature is not decoded
    // here.
    EXPECT_EQ(JWTTokenDecoder::ExtractUserIDFromToken("e30.eyJzdWIiOiJ1In0.!"), "u");
    // In turn: two parts, four parts, an empty payload, a payload of five characters, which no
    // base64 text can have, and a character outside the alphabet.
    for (const char* token : {"e30.e30", "e30.e30.x.y", "e30..x", "e30.e30AA.x", "e30.*30.x"}) {
        EXPECT_THROW(JWTTokenDecoder::Decode(token), Error) << token;
    }
}

TEST(BackendSettingsTest, FollowTheFirstEnvironmentAndRefuseMistakes) {
    auto settings = ReadJson<BackendSettings>(R"({
        "productionDomain": "z.example", "environmentDomainPattern": "z-{0}.example",
        "loginEndPoint": "https://z.example/in?next=z.example", "cdnEndpoint": "https://z.example",
        "oauthSettings": {"customUriScheme": "tumo", "redirectPath": "in"}})");
    settings.SetBackendEnvironment(BackendEnvironment::qa);
    EXPECT_EQ(settings.cdnEndpoint, "https://z.example");
    settings.SetBackendEnvironment(BackendEnvironment::stage);
    EXPECT_EQ(settings.cdnEndpoint, "https://z-stage.example");
    // Both domains in the address changed at the switch to qa. It then no longer held z.example,
    // so the switch to stage left it alone, while cdnEndpoint, untouched by qa, moved to stage.
    EXPECT_EQ(settings.loginEndPoint, "https://z-qa.example/in?next=z-qa.example");
    EXPECT_EQ(settings.oauthSettings.redirectUri, "tumo://in");
    for (const char* wrong :
         {R"({"signupEndPoint": "https://z"})", R"({"userDataEndPoint": "z/"})",
          R"({"productionDomain": "z", "environmentDomainPattern": "{0}.z"})"}) {
        EXPECT_THROW(ReadJson<BackendSettings>(wrong), FormatError) << wrong;
    }
}

TEST_F(AppTest, TheAccountDoublesWorkWithoutANetwork) {
    using ORVO::ZevrinSharedLogin::SharedLoginStorageStub;
    const auto access = std::make_shared<LoginAccessControllerStub>(
        std::make_shared<SharedLoginStorageStub>(
            Resources::LoadText(SharedLoginStorageStub::sampleUsersAsset).value()),
        std::make_shared<Session>(std::make_shared<ORVO::Persistence::DataPersistence>("Test")));
    EXPECT_EQ(access->GetUsersFromSharedKeystore(true, true, "").GetValidUsersOnly().Count(), 2);
    const std::string jwt = Await(access->Login()).value().access_token;
    EXPECT_EQ(jwt.size(), 480u);
    EXPECT_EQ(JWTTokenDecoder::ExtractUserIDFromToken(jwt), access->CurrentUserID());
    EXPECT_THROW(access->AttemptAuthenticate(), Error);

    // The stub is a temporary that is gone after this statement, so the pending answer must not
    // depend on it. Its delay is 2, and the run below stops just short of that.
    const auto slow = ZevrinFamilyServiceStub(false, 2).GetUserData("abc").First();
    RunFor(1.9);
    EXPECT_FALSE(slow.isDone());
    EXPECT_EQ(Await(slow).user->uuid, "abc");
    EXPECT_THROW(Await(ZevrinFamilyServiceStub(true).CreateStubUser()), Error);
}

}  // namespace
