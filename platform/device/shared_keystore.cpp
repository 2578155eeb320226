/*
 * Reads and replaces one text file whose path is held in a shared variable; UseFile has to set
 * that path before the first Read or Write.
 */
#include "platform/device/shared_keystore.h"

#include "platform/core/static.h"
#include "platform/storage/files.h"

namespace {

Static<std::filesystem::path> keystoreFile;

}  // namespace

std::string SharedKeystore::Read() {
    return Files::Exists(file()) ? Files::ReadText(file()) : "";
}

void SharedKeystore::Write(std::string_view text) {
    // The folder may not exist yet on the first write.
    Files::CreateFolder(file().parent_path());
    Files::Replace(file(), text);
}

const std::filesystem::path& SharedKeystore::file() {
    return *keystoreFile;
}

void SharedKeystore::UseFile(std::filesystem::path file) {
    *keystoreFile = std::move(file);
}
