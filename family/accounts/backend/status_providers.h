#pragma once

#include <functional>
#include <memory>

#include "family/accounts/access/login_access.h"
#include "family/accounts/session/session.h"

class IInternetReachabilityProvider {
public:
    virtual ~IInternetReachabilityProvider() = default;

    virtual bool IsInternetReachable() const = 0;
};

/// Asks a function each time.
class InternetReachabilityProvider final : public IInternetReachabilityProvider {
public:
    explicit InternetReachabilityProvider(std::function<bool()> ask) : ask_(std::move(ask)) {}

    bool IsInternetReachable() const override { return ask_(); }

private:
    std::function<bool()> ask_;
};

/// For a component that needs these two answers, and not the whole framework.
class ILoggedInStatusProvider {
public:
    virtual ~ILoggedInStatusProvider() = default;

    virtual bool IsUserLoggedIn() const = 0;
    virtual bool IsStubUser() const = 0;
};

class LoggedInStatusProvider final : public ILoggedInStatusProvider {
public:
    /// The session may be null.
    LoggedInStatusProvider(std::shared_ptr<ILoginAccessController> access,
                           std::shared_ptr<Session> session)
        : access_(std::move(access)), session_(std::move(session)) {}

    bool IsUserLoggedIn() const override { return access_->LoggedIn(); }
    bool IsStubUser() const override { return session_ && session_->data.IsStubUser(); }

private:
    std::shared_ptr<ILoginAccessController> access_;
    std::shared_ptr<Session> session_;
};
