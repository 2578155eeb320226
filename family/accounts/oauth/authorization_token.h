#pragma once

#include <cstdint>
#include <string>

#include "platform/calendar/date_time.h"
#include "platform/storage/json_fwd.h"

namespace Zevrin::OAuth {

/// What a token endpoint answers, with the members named as its keys.
struct AuthorizationToken {
    /// A JWT whose subject is the user's id.
    std::string access_token;
    /// In seconds from `issued_at`.
    int expires_in = 0;
    /// In ticks of the local clock. An answer has none: its holder stamps it with Refresh.
    std::int64_t issued_at = 0;
    std::string refresh_token;
    std::string scope;
    std::string token_type;
    /// With these two, another app on the device can get a token of its own.
    std::string id_token;
    std::string device_secret;

    DateTime IssuedAt() const { return DateTime(issued_at); }
    bool IssuedAtIsNull() const { return issued_at == 0; }
    /// By the local clock.
    DateTime ExpiresAt() const { return IssuedAt() + TimeSpan::FromSeconds(expires_in); }
    bool Expired() const { return ExpiresAt().ticks() < DateTime::Now().ticks(); }

    /// Becomes the answer, stamped now unless it has an issue time. The refresh token stays if the
    /// answer brings no new one.
    void Refresh(AuthorizationToken answer);

    /// Of each secret it only shows whether it is there.
    std::string ToString() const;
    void Describe(JsonFields& f);
    bool operator==(const AuthorizationToken&) const = default;
};

}  // namespace Zevrin::OAuth
