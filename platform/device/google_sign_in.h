#pragma once

#include <string>

#include "platform/async/task.h"
#include "platform/core/error.h"

/// The device's own Google sign-in. Linux has none: there the sign-in page does it by itself.
namespace GoogleSignIn {

struct Configuration {
    std::string webClientId;
    bool requestEmail = true;
    bool requestIdToken = true;
};

struct Account {
    std::string idToken;
    std::string email;
};

/// Ends as cancelled if the user backs out.
inline Task<Account> SignIn(Configuration) {
    return Task<Account>::Failed(std::make_exception_ptr(
        InvalidOperationError("Google sign-in is not available on this device")));
}

}  // namespace GoogleSignIn
