#include "family/accounts/access/login_access_proxy.h"

void LoginAccessControllerProxy::SetAuthenticatorProvider(
    const std::shared_ptr<IAuthenticatorProvider>& provider) {
    if (!provider) throw ArgumentError("An authenticator provider must be given");
    Dispose();
    provider_ = provider;
    provider_->onAuthenticatorSet.Subscribe(
        this, [subscribers = onAuthenticatorSet](const AuthenticatorPtr& authenticator) {
            subscribers.Raise(authenticator);
        });
}

void LoginAccessControllerProxy::Dispose() {
    if (provider_) provider_->onAuthenticatorSet.Unsubscribe(this);
    provider_.reset();
}

ILoginAccessController& LoginAccessControllerProxy::real() const {
    if (!LoginAccessControllerImplementation) {
        throw InvalidOperationError("The login access controller is not installed yet");
    }
    return *LoginAccessControllerImplementation;
}
