#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/json_fwd.h"

// The records in which the back end describes an account. Their members are named as its keys.

struct UserAvatar {
    std::optional<std::string> type;
    std::optional<std::string> id;
    std::optional<std::string> bitmojiAvatarId;
    std::optional<std::string> url;
    std::optional<std::string> contentType;
    int width = 0;
    int height = 0;

    std::string ToString() const;
    void Describe(JsonFields& f);
};

/// A parent's account, or a guest's.
struct User {
    /// How the back end begins the user name of a guest.
    static constexpr std::string_view stubPrefix = "stub_user_";

    std::string uuid;
    std::optional<std::string> name;
    std::string username;
    std::string countryCode;
    std::string primaryUsage;
    std::string email;
    std::optional<UserAvatar> avatar;

    bool IsStub() const { return username.starts_with(stubPrefix); }
    void Describe(JsonFields& f);
};

/// The answer of the user-data call.
struct UserData {
    std::optional<User> user;

    void Describe(JsonFields& f);
};

/// The answer of the authenticate call, and of the one that makes a guest.
struct AuthenticateData {
    /// For a new guest, the authorization code.
    std::string access_token;
    std::int64_t expires = 0;
    std::optional<User> user;

    void Describe(JsonFields& f);
};
