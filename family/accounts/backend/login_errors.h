#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/error.h"
#include "platform/storage/json_fwd.h"

/// The body with which the back end refuses a request. It is read, never thrown.
struct ZevrinBackendException {
    std::map<std::string, std::string> fields;
    std::string error;
    std::int64_t timestamp = 0;
    int errorCode = 0;
    std::string errorId;

    /// Nothing for an empty body. Throws FormatError for one that is not such a record.
    static std::optional<ZevrinBackendException> Parse(std::string_view body);
    void Describe(JsonFields& f);
};

namespace Zevrin::Family {

/// A sign-in or sign-out failed. It says how the parent is to be told.
class LoginException final : public Error {
public:
    LoginException(const std::string& message, bool exposeMessageToUser, bool retryable,
                   std::exception_ptr inner = nullptr)
        : Error(message, std::move(inner)),
          exposeMessageToUser(exposeMessageToUser),
          retryable(retryable) {}

    bool exposeMessageToUser;
    bool retryable;
};

}  // namespace Zevrin::Family

/// An account operation cannot run in the present state, and has done nothing.
class InvalidLoginOperationException final : public InvalidOperationError {
public:
    using InvalidOperationError::InvalidOperationError;
};
