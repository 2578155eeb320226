#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Pipeline {

/// A fault in what somebody wrote, worded as compilers do: "file:line: error: message", or without
/// the line when it belongs to no line of its own.
class SourceError final : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, int line, const std::string& message)
        : std::runtime_error(file.string() + ':' + std::to_string(line) + ": error: " + message) {}
    SourceError(const std::filesystem::path& file, const std::string& message)
        : std::runtime_error(file.string() + ": error: " + message) {}
};

/// Throws if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Makes the folders, and puts the whole file in place in one step, so that neither another build
/// nor an interruption can meet half of it. A file that has these bytes already keeps its date.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// A fresh folder for another program's files, removed with all in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace Pipeline
