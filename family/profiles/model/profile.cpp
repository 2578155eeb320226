#include "family/profiles/model/profile.h"

#include <fmt/format.h>

#include "platform/storage/json.h"

namespace Zevrin::Profiles {

Profile::Profile(std::string id, std::string nickname) : id_(std::move(id)) {
    this->nickname = std::move(nickname);
}

void Profile::Describe(JsonFields& f) {
    if (f.isReading()) {
        for (const char* name : {"id", "nickname", "data"}) {
            // A strict reading refuses one that is absent, but a text or a list of any values
            // could be null.
            if (f.TakeIfNull(name)) f.Fail(name, "is null");
        }
    }
    f("id", id_);
    // Under no id at all, it would be taken for the child who plays before any has been made.
    if (f.isReading() && id_.empty()) f.Fail("id", "is empty");
    f("nickname", nickname);
    if (f.isReading()) {
        // There is no kind of metadata to restore, and one that cannot be restored is dropped.
        Json entries;
        f("data", entries);
        if (!entries.is_array()) f.Fail("data", "is no list");
        return;
    }
    f.WrittenOnly("data", [&] {
        Json entries = Json::array();
        for (const auto& entry : metadata) entries.push_back(entry->ToJson());
        return entries;
    });
}

ProfileException::ProfileException(const IProfile& profile, std::string_view pattern)
    : Error(fmt::format(fmt::runtime(pattern), profile.ToString())) {}

}  // namespace Zevrin::Profiles
