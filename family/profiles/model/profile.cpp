#include "family/profiles/model/profile.h"

#include <fmt/format.h>

#include "platform/storage/json.h"

namespace Zevrin::Profiles {

Profile::Profile(std::string id, std::string nickname) : id_(std::move(id)) {
    this->nickname = std::move(nickname);
}

void Profile::Describe(JsonFields& f) {
    f("id", id_);
    f("nickname", nickname);
    f.WrittenOnly("data", [&] {
        Json entries = Json::array();
        for (const auto& entry : metadata) entries.push_back(entry->ToJson());
        return entries;
    });
}

ProfileException::ProfileException(const IProfile& profile, std::string_view pattern)
    : Error(fmt::format(fmt::runtime(pattern), profile.ToString())) {}

}  // namespace Zevrin::Profiles
