/*
 * Ties the members of the account records to their JSON keys. The records nest, an avatar in a
 * user and a user in either answer, and the stored session contains UserData, so a key changed
 * here also changes how sessions already on a device are read.
 */
#include "family/accounts/session/account_records.h"

#include <fmt/format.h>

#include "platform/storage/json.h"

// An absent text prints like an empty one, so the two cannot be told apart here.
std::string UserAvatar::ToString() const {
    return fmt::format(
        "UserAvatar  type:{} \n id:{} \n bitmojiAvatarId:{} \n url:{} \n contentType:{} \n "
        "width:{} \n height:{}",
        type.value_or(""), id.value_or(""), bitmojiAvatarId.value_or(""), url.value_or(""),
        contentType.value_or(""), width, height);
}

void UserAvatar::Describe(JsonFields& f) {
    f("type", type);
    f("id", id);
    f("bitmojiAvatarId", bitmojiAvatarId);
    f("url", url);
    f("contentType", contentType);
    f("width", width);
    f("height", height);
}

void User::Describe(JsonFields& f) {
    f("uuid", uuid);
    f("name", name);
    f("username", username);
    f("countryCode", countryCode);
    f("primaryUsage", primaryUsage);
    f("email", email);
    f("avatar", avatar);
}

void UserData::Describe(JsonFields& f) {
    f("user", user);
}

void AuthenticateData::Describe(JsonFields& f) {
    f("access_token", access_token);
    f("expires", expires);
    f("user", user);
}
