#include "family/accounts/access/login_access_stub.h"

#include "family/accounts/oauth/sample_token.h"
#include "platform/core/log.h"
#include "platform/storage/json.h"

using Zevrin::OAuth::AuthorizationToken;

Task<AuthorizationToken> LoginAccessControllerStub::RefreshSession(CancellationToken) {
    if (!loggedIn_) throw Error("No logged in");
    return Task<Token>::Completed(Authenticate());
}

Task<std::optional<AuthorizationToken>> LoginAccessControllerStub::Login(CancellationToken) {
    if (loggedIn_) throw Error("Already logged in");
    loggedIn_ = true;
    return Task<std::optional<Token>>::Completed(Authenticate());
}

Task<std::string> LoginAccessControllerStub::Logout(CancellationToken, bool /*forceLogout*/,
                                                    bool destroyLocalSavedata) {
    if (!loggedIn_) throw Error("No logged in");
    loggedIn_ = false;
    if (destroyLocalSavedata) session_->data.userData = {};
    return Task<std::string>::Completed(userId);
}

void LoginAccessControllerStub::SetTokenAndUser(const Token& newToken) {
    loggedIn_ = true;
    session_->data.token = newToken;
    session_->data.deviceSecret = newToken.device_secret;
    session_->data.idToken = newToken.id_token;
}

SharedLoginUsersList LoginAccessControllerStub::GetUsersFromSharedKeystore(bool, bool,
                                                                           const std::string&) try {
    return ReadJson<std::optional<SharedLoginUsersList>>(storage_->GetUsersListJson())
        .value_or(SharedLoginUsersList());
} catch (const FormatError& error) {
    Log::Error("unable to parse TestSettings usersListJson:\n{}", error.what());
    return {};
}

AuthorizationToken LoginAccessControllerStub::Authenticate() {
    const Token token = Zevrin::OAuth::SampleToken();
    onSuccessful_.Raise(token);
    return token;
}
