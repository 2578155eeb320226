/*
 * Holds the summary of a profile and makes new file ids. An empty id is filled at the first call
 * of fileId, and comparing, printing and writing all go through it, so even a comparison can give
 * a summary its id.
 */
#include "game/save/profile_info.h"

#include <utility>

#include "game/foundation/development_log.h"
#include "game/foundation/ids.h"
#include "game/save/profile.h"
#include "platform/storage/json.h"

namespace Tumo::SaveManagment::v3 {

ProfileInfo::ProfileInfo(std::string name, int birthYear, Language language)
    : ProfileInfo(GenerateFileId(), std::move(name), birthYear, language) {}

ProfileInfo::ProfileInfo(std::string fileId, std::string name, int birthYear, Language language)
    : name(std::move(name)), birthYear(birthYear), language(language), fileId_(std::move(fileId)) {}

const std::string& ProfileInfo::fileId() const {
    // The member is mutable so that this const method can keep the id, and later calls return the
    // same one.
    if (fileId_.empty()) fileId_ = GenerateFileId();
    return fileId_;
}

std::string ProfileInfo::GenerateFileId() {
    constexpr int length = 6;
    std::string id;
    // The folder is asked, not the list of profiles: that lacks new and unreadable files.
    do {
        // Nothing reserves the id: it counts as taken only once a file lies under it.
        id = RandomIdGenerator::GetBase62(length);
    } while (Profile::ProfileExsists(id));
    LogInDevelopment("<color=cyan>FileId Generated: " + id + "</color>");
    return id;
}

std::string ProfileInfo::ToString() const {
    return fmt::format("fileId: {}\nname: {}\nbirthYear: {}\nlanguage: {}\n", fileId(), name,
                       birthYear, EnumName(language));
}

void ProfileInfo::Describe(JsonFields& f) {
    f("name", name);
    f("birthYear", birthYear);
    f("language", language);
    // Called for its effect: an empty id is filled before it is written.
    if (!f.isReading()) fileId();
    f("fileId", fileId_);
}

}  // namespace Tumo::SaveManagment::v3
