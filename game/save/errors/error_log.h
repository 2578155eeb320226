#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Tumo::Diagnostics {

/// The two files in the save folder that errors are written to in turn. When one is full the other
/// is emptied and takes over.
class ErrorLog final {
public:
    static constexpr std::int64_t errorLogMaxSize = 500'000;
    static constexpr const char* currentKey = "currentErrorLog";

    /// Throws FileError.
    static void AppendLine(const std::string& text);

private:
    static std::filesystem::path FileWithRoom();
};

}  // namespace Tumo::Diagnostics
