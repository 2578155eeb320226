#include "family/accounts/access/shared_login_users.h"

#include <fmt/format.h>

#include "platform/storage/json.h"
#include "platform/text/strings.h"

namespace {

SharedLoginUsersList Without(SharedLoginUsersList list, const auto& isDropped) {
    std::erase_if(list.users, isDropped);
    std::erase_if(list.stubUsers, isDropped);
    return list;
}

}  // namespace

void SharedLoginOauthData::Describe(JsonFields& f) {
    f("expires", expires);
    f("id_token", id_token);
    f("device_secret", device_secret);
}

bool SharedLoginUser::IsValid() const {
    using Strings::IsBlank;
    return !IsBlank(uuid) && !IsBlank(username) && oauth && !IsBlank(oauth->id_token) &&
           !IsBlank(oauth->device_secret);
}

std::string SharedLoginUser::ToString() const {
    return fmt::format("username:{}\nuuid:{}\nname:{}\navatar:{}\nexpires:{}", username, uuid,
                       name.value_or(""), avatar ? avatar->ToString() : "",
                       oauth ? oauth->expires : 0);
}

void SharedLoginUser::Describe(JsonFields& f) {
    f("username", username);
    f("uuid", uuid);
    f("name", name);
    f("avatar", avatar);
    f("oauth", oauth);
    f("environment", environment);
    f.WrittenOnly("is_stub_user", [&] { return std::string(IsStubUser() ? "True" : "False"); });
}

SharedLoginUsersList SharedLoginUsersList::FilterByEnvironment(std::string_view environment) const {
    return Without(*this, [&](const SharedLoginUser& user) {
        return !environment.empty() && user.environment != environment;
    });
}

SharedLoginUsersList SharedLoginUsersList::GetValidUsersOnly() const {
    return Without(*this, [](const SharedLoginUser& user) { return !user.IsValid(); });
}

void SharedLoginUsersList::Add(SharedLoginUser user) {
    Remove(user.uuid);
    auto& list = user.IsStubUser() ? stubUsers : users;
    list.insert(list.begin(), std::move(user));
}

void SharedLoginUsersList::Remove(std::string_view uuid) {
    *this = Without(*this, [&](const SharedLoginUser& user) { return user.uuid == uuid; });
}

void SharedLoginUsersList::Describe(JsonFields& f) {
    f("users", users);
    f("stubUsers", stubUsers);
}
