#include "family/accounts/backend/family_service_backend.h"

#include "family/accounts/backend/login_errors.h"
#include "family/accounts/backend/request_builder.h"
#include "family/accounts/backend/request_log.h"
#include "family/accounts/backend/stub_user_service.h"
#include "family/accounts/backend/subtitle_lookup.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"
#include "platform/text/url.h"
#include "services/web/observable_web_request.h"

using namespace RequestBuilder;
using Zevrin::OAuth::AuthorizationToken;

namespace {

constexpr int restTimeoutSeconds = 10;
constexpr int exchangeRetries = 2;
constexpr float exchangeRetrySeconds = 1;
constexpr int invalidDeviceSecretCode = 214;
constexpr int unknownOAuthErrorCode = 91;

template <class T>
Observable<T> LoggingFailures(const std::string& context, const Observable<T>& call) {
    return call.Catch([context](std::exception_ptr error) {
        RequestLog::Failure(context, error);
        return Observable<T>::Throw(error);
    });
}

Observable<std::string> Get(const std::string& url, const HttpHeaders& headers) {
    return ObservableWebRequest::Get(url, headers, {}, restTimeoutSeconds);
}

std::string ReadEmail(const std::string& answer) {
    const auto account = ReadJson<AuthenticateData>(answer);
    if (!account.user) throw FormatError("The answer names no user");
    return account.user->email;
}

bool ReadAvailability(const std::string& answer) {
    const Json json = ParseJson(answer);
    if (!json.contains("isUsernameAvailable")) throw FormatError("Failed to parse: " + answer);
    return FromJson<bool>(json["isUsernameAvailable"]);
}

[[noreturn]] void FailExchange(const std::string& message) {
    throw Zevrin::Family::LoginException(message, true, false);
}

/// Gives nothing if another try may succeed.
Task<std::optional<AuthorizationToken>> TryExchange(HttpRequest request) {
    Log::Info("SharedLoginTokenExchange");
    try {
        co_return DeserializeJsonResponse<AuthorizationToken>((co_await Http::Send(request)).body);
    } catch (const HttpError& failure) {
        const HttpResponse& answer = failure.response();
        const auto refusal = ZevrinBackendException::Parse(answer.body);
        if (refusal && refusal->errorCode == invalidDeviceSecretCode) {
            FailExchange("Login failed: Invalid device secret");
        }
        if (refusal && refusal->errorCode == unknownOAuthErrorCode) {
            FailExchange("SharedLoginTokenExchange failed with unknown OAuth error: " +
                         refusal->error);
        }
        RequestLog::Refusal("SharedLoginTokenExchange", request.url, answer.error, answer.status,
                            answer.body);
    } catch (const Error&) {
        Log::Exception();
    }
    co_return std::nullopt;
}

}  // namespace

ZevrinFamilyServiceBackend::ZevrinFamilyServiceBackend(
    const BackendSettings& settings, std::shared_ptr<IAuthenticatorProvider> provider,
    std::string xZevrinTracking, int timeout)
    : settings_(settings),
      provider_(std::move(provider)),
      tracking_(std::move(xZevrinTracking)),
      timeout_(timeout),
      stubUsers_(std::make_shared<StubUserService>(
          settings.oauthSettings.clientId, settings.oauthSettings.redirectUri,
          settings.userDataEndPoint, settings.oauthSettings.tokenEndpoint, timeout)) {
    provider_->onAuthenticatorSet.Subscribe(
        this, [this](const IAuthenticatorProvider::AuthenticatorPtr& authenticator) {
            authenticator_ = authenticator;
        });
}

void ZevrinFamilyServiceBackend::Dispose() {
    provider_->onAuthenticatorSet.Unsubscribe(this);
}

HttpHeaders ZevrinFamilyServiceBackend::AuthorizedHeaders() const {
    if (!authenticator_) throw InvalidOperationError("Nobody is signed in");
    HttpHeaders headers;
    authenticator_->AuthenticateRequestHeaders(headers);
    headers.Set(trackingHeader, tracking_);
    return headers;
}

Observable<std::string> ZevrinFamilyServiceBackend::GetEmail() {
    return LoggingFailures("GetEmail",
                           Get(settings_.authenticateEndPoint, AuthorizedHeaders()).Map(ReadEmail));
}

Observable<UserData> ZevrinFamilyServiceBackend::GetUserData(const std::string& userID) {
    Log::Info("Fetching UserData...");
    const std::string url =
        fmt::format("{}/{}/data", settings_.userDataEndPoint, Url::EscapeData(userID));
    return LoggingFailures("GetUserData",
                           Get(url, AuthorizedHeaders()).Map([](const std::string& answer) {
                               return ReadJson<UserData>(answer);
                           }));
}

Observable<bool> ZevrinFamilyServiceBackend::UsernameAvailable(const std::string& username) {
    if (Strings::IsBlank(username)) throw ArgumentError("username cannot be null or whitespace");
    if (username.find_first_of("\r\n") != std::string::npos) {
        throw ArgumentError("username cannot contain a line break");
    }
    const HttpHeaders headers{{"X-Zevrin-User-Identifier", username}, {trackingHeader, tracking_}};
    return LoggingFailures("UsernameAvailable",
                           Get(settings_.usernameAvailableEndPoint, headers).Map(ReadAvailability));
}

Observable<std::string> ZevrinFamilyServiceBackend::LoadSubtitles(
    const std::string& httpLiveStreamingLink, const std::string& language) {
    return Observable<std::string>::FromTask([=](CancellationToken disposed) {
        return LookUpSubtitles(httpLiveStreamingLink, language, std::move(disposed));
    });
}

Observable<std::string> ZevrinFamilyServiceBackend::UploadAppReport(const std::string& userID,
                                                                    const std::string& profileId,
                                                                    const std::string& json) {
    const std::string url =
        fmt::format("{}/{}/family/{}/report/{}", settings_.userDataEndPoint,
                    Url::EscapeData(userID), Url::EscapeData(profileId), Device::app().identifier);
    Log::Info("Post : {}", url);
    return LoggingFailures("UploadAppReport", ObservableWebRequest::Post(
                                                  AppendJson({.method = "POST", .url = url}, json),
                                                  AuthorizedHeaders(), {}, restTimeoutSeconds));
}

Task<AuthorizationToken> ZevrinFamilyServiceBackend::SharedLoginTokenExchange(
    std::string idToken, std::string deviceSecret, std::string oauthClientId) {
    HttpForm form;
    form.AddField("client_id", oauthClientId)
        .AddField("grant_type", "urn:ietf:params:oauth:grant-type:token-exchange")
        .AddField("subject_token", idToken)
        .AddField("subject_token_type", "urn:ietf:params:oauth:token-type:id_token")
        .AddField("actor_token", deviceSecret)
        // "oath" is how the back end spells it.
        .AddField("actor_token_type", "urn:x-oath:params:oauth:token-type:device-secret")
        .AddField("audience", settings_.tokenExchangeAudience);
    const HttpRequest request =
        AppendFormData(BuildRequest("POST", settings_.oauthSettings.tokenEndpoint, timeout_), form);

    for (int retries = exchangeRetries;; --retries) {
        if (const auto token = co_await TryExchange(request)) co_return *token;
        Log::Info("Request failed - Remaining attempts: {}", retries);
        if (retries < 1) FailExchange("SharedLoginTokenExchange failed");
        co_await Seconds(exchangeRetrySeconds);
        Log::Info("Retrying... {}: {}", request.method, request.url);
    }
}

Task<AuthorizationToken> ZevrinFamilyServiceBackend::CreateStubUser(
    CancellationToken cancellation) {
    return stubUsers_->CreateStubUser(cancellation);
}

Task<> ZevrinFamilyServiceBackend::MigrateStubUser(std::string sourceUserId,
                                                   std::string sourceUserAccessToken,
                                                   std::string destinationUserId,
                                                   CancellationToken cancellation) {
    return stubUsers_->MigrateStubUser(sourceUserId, sourceUserAccessToken, destinationUserId,
                                       cancellation);
}
