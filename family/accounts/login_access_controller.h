#pragma once

#include <string>

/// Knows which account is signed in.
class ILoginAccessController {
public:
    virtual ~ILoginAccessController() = default;

    /// A guest counts as signed in.
    virtual bool LoggedIn() const = 0;
    /// Empty without a session.
    virtual std::string CurrentUserID() const = 0;
};
