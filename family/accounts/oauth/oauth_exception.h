#pragma once

#include <optional>
#include <string>

#include "platform/core/error.h"
#include "platform/net/http_response.h"

namespace Zevrin::OAuth {

/// The authorization server refused, could not be reached, or sent back something suspect.
class OAuthException final : public Error {
public:
    explicit OAuthException(const std::string& message) : Error(message) {}
    explicit OAuthException(const HttpError& failure)
        : Error(failure.message(), failure.inner()), webRequestException(failure) {}

    std::optional<HttpError> webRequestException;
};

}  // namespace Zevrin::OAuth
