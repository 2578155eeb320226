/*
 * Keeps the app's folder paths in one shared record, which Open must fill before the getters are
 * called, as Opened throws on a path that is still empty.
 */
#include "platform/storage/folders.h"

#include "platform/core/static.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"

namespace {

struct Paths {
    std::filesystem::path save, persistent, platform;
};

Static<Paths> paths;

const std::filesystem::path& Opened(const std::filesystem::path& folder) {
    if (folder.empty()) throw InvalidOperationError("There are no folders while no app runs");
    return folder;
}

}  // namespace

const std::filesystem::path& Folders::save() {
    return Opened(paths->save);
}

const std::filesystem::path& Folders::persistent() {
    return Opened(paths->persistent);
}

const std::filesystem::path& Folders::platform() {
    return Opened(paths->platform);
}

void Folders::Open(const std::filesystem::path& root) {
    // Made absolute once, so a later change of the working directory does not move the folders.
    const auto base = std::filesystem::absolute(root.empty() ? Device::UserDataFolder() : root);
    *paths = {base / "saves", base / "files", base / "files" / platformName};
    Files::CreateFolder(paths->save);
    // Makes the persistent folder too, which lies directly above.
    Files::CreateFolder(paths->platform);
}
