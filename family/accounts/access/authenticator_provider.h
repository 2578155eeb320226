#pragma once

#include <memory>

#include "platform/core/event.h"
#include "services/web/authenticator.h"

/// Hands the REST clients what they put on their requests.
class IAuthenticatorProvider {
public:
    using AuthenticatorPtr = std::shared_ptr<ORVO::Backend::Authenticator::IAuthenticator>;

    virtual ~IAuthenticatorProvider() = default;

    /// With each new authenticator, and with null at logout.
    Event<const AuthenticatorPtr&> onAuthenticatorSet;
};
