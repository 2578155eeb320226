#pragma once

#include <string>

#include "platform/core/event.h"

namespace Zevrin::OAuth {
struct AuthorizationToken;
}

/// Tells whom the device's data belongs to.
class IUserIdProvider {
public:
    virtual ~IUserIdProvider() = default;

    /// With the id that is now in force, which may be empty.
    Event<const std::string&> onUserIdModified;

    /// The account's id, or without one the device's anonymous id.
    virtual std::string GetUserIdOrDefault() const = 0;
};

class IAuthorizationTokenProvider {
public:
    virtual ~IAuthorizationTokenProvider() = default;

    /// An empty record while nobody is signed in.
    virtual const Zevrin::OAuth::AuthorizationToken& AuthorizationToken() const = 0;
};
