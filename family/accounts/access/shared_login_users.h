#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "family/accounts/session/account_records.h"

/// What the token exchange needs to sign an account in without its password.
struct SharedLoginOauthData {
    /// In Unix milliseconds. An entry stays valid after it.
    std::int64_t expires = 0;
    std::string id_token;
    std::string device_secret;

    void Describe(JsonFields& f);
};

/// One account of the keystore.
struct SharedLoginUser {
    std::string username;
    std::string uuid;
    std::optional<std::string> name;
    std::optional<UserAvatar> avatar;
    std::optional<SharedLoginOauthData> oauth;
    /// The name of a BackendEnvironment.
    std::string environment;

    bool IsStubUser() const { return username.starts_with(User::stubPrefix); }
    /// Whether it has all that signing in takes.
    bool IsValid() const;
    /// Without the secrets.
    std::string ToString() const;
    void Describe(JsonFields& f);
};

/// The keystore's document: the accounts that any of our apps on this device has signed in, the
/// latest first. The other apps read and write it too, so its form is fixed.
struct SharedLoginUsersList {
    std::vector<SharedLoginUser> users;
    std::vector<SharedLoginUser> stubUsers;

    int Count() const { return static_cast<int>(users.size() + stubUsers.size()); }
    /// An empty name keeps every entry.
    SharedLoginUsersList FilterByEnvironment(std::string_view environment) const;
    SharedLoginUsersList GetValidUsersOnly() const;

    /// Puts it first in its list, and takes out any other entry for the same account.
    void Add(SharedLoginUser user);
    void Remove(std::string_view uuid);

    void Describe(JsonFields& f);
};
