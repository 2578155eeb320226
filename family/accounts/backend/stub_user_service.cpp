#include "family/accounts/backend/stub_user_service.h"

#include "family/accounts/backend/request_builder.h"
#include "family/accounts/oauth/pkce.h"
#include "family/accounts/oauth/token_forms.h"
#include "family/accounts/oauth/token_reply.h"
#include "platform/core/log.h"
#include "platform/text/url.h"

using namespace RequestBuilder;
using namespace Zevrin::OAuth;

namespace {

constexpr std::string_view passwordAlphabet =
    "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_<>!:";
constexpr int passwordLength = 12;

}  // namespace

std::string PasswordGenerator::GeneratePassword(int length) {
    return CryptoRandom::NextText(passwordAlphabet, length);
}

StubUserService::StubUserService(std::string oAuthClientId, std::string redirectUri,
                                 std::string userDataEndPoint, std::string tokenEndPoint,
                                 int timeout)
    : client_{.tokenEndpoint = std::move(tokenEndPoint),
              .clientId = std::move(oAuthClientId),
              .redirectUri = std::move(redirectUri)},
      userDataEndPoint_(std::move(userDataEndPoint)),
      timeout_(timeout) {}

Task<AuthorizationToken> StubUserService::CreateStubUser(CancellationToken cancellation) {
    const CodeVerifier pkce = CodeVerifierGenerator::Create();
    const auto account = co_await RequestAuthorizationCode(pkce.codeChallenge, cancellation);
    co_return co_await GetOAuthTokens(account.access_token, pkce.codeVerifier, cancellation);
}

Task<AuthenticateData> StubUserService::RequestAuthorizationCode(std::string codeChallenge,
                                                                 CancellationToken cancellation) {
    Log::Info("RequestAuthorizationCode");
    const std::string url = userDataEndPoint_ + "/stub?" +
                            Url::BuildQuery({{"client_id", client_.clientId},
                                             {"redirect_uri", client_.redirectUri},
                                             {"response_type", "code"},
                                             {"scope", "openid device_sso"},
                                             {"state", CryptoRandom::NextState()},
                                             {"code_challenge", codeChallenge},
                                             {"code_challenge_method", "S256"}});
    // The back end takes it with these quotes. Nobody ever learns the password: a guest is
    // reached through its tokens only.
    const std::string body = "{'password':'" + PasswordGenerator::GeneratePassword(passwordLength) +
                             "','primary_usage':'social','primary_usage_type':'FAMILY'}";
    const HttpResponse answer =
        co_await Http::Send(AppendJson(BuildRequest("POST", url, timeout_), body), cancellation);
    co_return ParseFromJson<AuthenticateData>(answer.body);
}

Task<AuthorizationToken> StubUserService::GetOAuthTokens(std::string authorizationCode,
                                                         std::string codeVerifier,
                                                         CancellationToken cancellation) {
    Log::Info("GetOAuthTokens");
    const HttpResponse answer = co_await Http::Send(
        AppendFormData(BuildRequest("POST", client_.tokenEndpoint, timeout_),
                       TokenForms::CodeExchange(client_, authorizationCode, codeVerifier)),
        cancellation);
    co_return ParseFromJson<Token>(answer.body);
}

Task<> StubUserService::MigrateStubUser(std::string sourceUserId, std::string sourceUserAccessToken,
                                        std::string destinationUserId,
                                        CancellationToken cancellation) {
    Log::Info("MigrateStubUser");
    HttpRequest request = BuildRequest(
        "POST",
        fmt::format("{}/stub/{}/migrate?{}", userDataEndPoint_, Url::EscapeData(sourceUserId),
                    Url::BuildQuery({{"destUserId", destinationUserId}})),
        timeout_);
    request.headers = {{"Authorization", "Bearer " + sourceUserAccessToken},
                       {"Content-Type", "application/json"}};
    Log::Info("{}: {}", request.method, request.url);
    const HttpResponse answer = co_await Http::Send(request, cancellation);
    Log::Info("MigrateStubUser ended with {}", answer.status);
}
