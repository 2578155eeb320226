#pragma once

#include <memory>
#include <optional>

#include "family/accounts/oauth/toolkit/toolkit_records.h"
#include "platform/net/http_headers.h"
#include "platform/scene/behaviour.h"

namespace ORVO::Backend::OAuth {

class DeepLinkListener;
class OAuthAuthentication;

/// Signs in, and holds the token. Each operation tells its outcome by an event.
class IOAuthManager {
public:
    virtual ~IOAuthManager() = default;

    OAuthSettings settings;
    std::optional<AuthorizationToken> currentToken;
    AuthorizationTokenEvent AuthorizationTokenReady;
    Event<> AuthenticationCancelled;

    /// Does nothing while a sign-in is waiting.
    virtual void Authenticate() = 0;
    virtual void CancelAuthentication() = 0;
    /// Throws LoginException without a refresh token.
    virtual void RefreshToken() = 0;
    /// The current token stays set.
    virtual void RevokeToken() = 0;
};

class OAuthManager final : public Behaviour, public IOAuthManager {
public:
    Ref<DeepLinkListener> deepLinkListener;
    HttpHeaders AdditionalHeadersParameters;
    AuthorizationErrorEvent AuthorizationError;
    Event<> TokenRevokeComplete;
    AuthorizationErrorEvent TokenRevokeError;

    void Authenticate() override;
    void RestartAuthentication();
    void CancelAuthentication() override;
    void RefreshToken() override;
    void RevokeToken() override;

private:
    /// One whose errors are passed on.
    std::shared_ptr<OAuthAuthentication> NewOperation();
    Routine SignIn();
    void TakeToken(const AuthorizationToken& token);

    RoutineHandle authenticationRoutine_;
};

/// Answers at once with the token that it holds.
class OAuthManagerStub final : public IOAuthManager {
public:
    explicit OAuthManagerStub(AuthorizationToken token = {}) { currentToken = std::move(token); }

    bool simulateError = false;

    void Authenticate() override {
        if (simulateError) throw Error("Emulated error");
        AuthorizationTokenReady.Raise(currentToken.value_or(AuthorizationToken()));
    }
    void CancelAuthentication() override { AuthenticationCancelled.Raise(); }
    void RefreshToken() override { Authenticate(); }
    void RevokeToken() override { throw InvalidOperationError("The stub cannot revoke a token"); }
};

}  // namespace ORVO::Backend::OAuth
