/*
 * Makes a folder with a unique name, and removes it at the end.
 */
#include "tests/harness/temporary_folder.h"

#include <cstdlib>

#include "platform/core/error.h"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tumo-XXXXXX";
    // mkdtemp replaces the X's in the string itself.
    if (!mkdtemp(pattern.data())) throw Error("Cannot make the folder " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
