#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

/// How the game keeps its files. A write goes to a temporary file, is read back and compared, and
/// only then takes the target's place, in one step. Other failures are a FileError.
class FileOperations final {
public:
    using Path = std::filesystem::path;

    /// True when the target holds the bytes and the disk has them. On false, which is logged, the
    /// target is as it was; or it is whole and new, if only the last wait for the disk failed.
    /// A folder that cannot be made is such a failure too: a caller need not expect a throw.
    [[nodiscard]] static bool WriteAllBytes(const Path& path, std::string_view bytes);
    [[nodiscard]] static bool WriteAllText(const Path& path, std::string_view content);

    static std::string ReadAllBytes(const Path& path);
    static std::string ReadAllText(const Path& path);
    static bool Exists(const Path& path);
    static bool DirectoryExists(const Path& folder);

    static void Delete(const Path& path);
    static void DeleteDirectory(const Path& folder);
    /// Folders within it stay.
    static void DeleteAllFilesInDirectory(const Path& folder);
    /// Removes what a failed write has left behind.
    static void DeleteTemporaryFiles();

    /// All three refuse a destination that exists.
    static void Move(const Path& source, const Path& destination);
    static void MoveDirectory(const Path& source, const Path& destination);
    static void Copy(const Path& source, const Path& destination);

    static void CreateDirectory(const Path& folder);
    /// At every depth, replacing files. The endings are rewritten in their plain form, ".meta".
    static void CopyDirectory(const Path& source, const Path& target,
                              std::vector<std::string>& excludedEndings);

    static std::vector<Path> GetAllFilesInDirectory(const Path& folder);
    static std::vector<Path> GetAllSubdirectoriesInDirectory(const Path& folder);
    /// Files and folders, at every depth.
    static std::vector<Path> GetAllFilesAndSubDirectoryFilesInDirectory(const Path& folder);

    /// In padded base64.
    static std::string GetMD5(std::string_view bytes);
    /// Of what is left in the stream.
    static std::string GetMD5(std::istream& stream);

private:
    static void CopyAll(const Path& source, const Path& target,
                        const std::vector<std::string>& excludedEndings);
};
