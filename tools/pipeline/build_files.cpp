/*
 * Reads and writes whole files for the build tools, and makes temporary folders that live as long
 * as their object.
 */
#include "tools/pipeline/build_files.h"

#include <fstream>
#include <random>
#include <sstream>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace Pipeline {

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(file.string() + " cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    if (fs::exists(file) && ReadFile(file) == bytes) return;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());

    // The draft lies in the same folder because a rename replaces a file in one step only within a
    // file system. The random number keeps writers of the same file apart.
    const fs::path draft = file.string() + ".draft" + std::to_string(std::random_device()());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing writes out what is still buffered, so the check for errors must come after it.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw std::runtime_error(file.string() + " cannot be written");
    }
    fs::rename(draft, file);
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "tumo-XXXXXX";
    // Replaces the X's in the string itself with the name it chose.
    if (!mkdtemp(name.data())) throw std::runtime_error(name + " cannot be made");
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // Takes the failure that would otherwise be thrown from a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace Pipeline
