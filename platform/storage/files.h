#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/calendar/date_time.h"
#include "platform/core/error.h"

/// A file operation failed. The message names the operation, the path and the reason.
class FileError final : public Error {
public:
    FileError(std::string_view action, const std::filesystem::path& path, std::error_code code);
    /// For a reason that no error code words.
    FileError(std::string_view action, const std::filesystem::path& path, std::string_view reason,
              std::error_code code);

    std::error_code code() const { return code_; }
    /// The message for a terminal or a window: one line, whose path, which may come from outside,
    /// is quoted as such a text is (Strings::Printable), and cut if it is long.
    std::string OneLine() const;
    bool isNotFound() const { return code_ == std::errc::no_such_file_or_directory; }
    bool isDiskFull() const { return code_ == std::errc::no_space_on_device; }

private:
    std::error_code code_;
    std::string action_;
    std::string path_;
    std::string reason_;
};

/// Whole files. Every failure is a FileError, and a test can cause one through FileFaults.
/// What is created here only its owner can read. No folder is made unless it is asked for.
namespace Files {

using Path = std::filesystem::path;

/// Whether there is a file, as opposed to a folder or nothing.
bool Exists(const Path& file);
/// What lies at a path, a link not followed: a regular file, a folder, something else (a link, a
/// pipe or a device), or nothing. Throws FileError if it cannot be told.
enum class Entry { None, File, Folder, Other };
Entry EntryAt(const Path& path);
bool FolderExists(const Path& folder);
/// Whether a Move from one of these folders to the other is a mere rename.
bool OnSameFileSystem(const Path& a, const Path& b);
/// Whether a name from outside, joined to a folder, names something directly within it.
bool IsPlainName(std::string_view name);

std::string ReadBytes(const Path& file);
/// For a file that a person names: anything but a regular file, such as a folder, a device or a
/// pipe, fails at once, and so does a file that holds more than `maximumBytes`.
std::string ReadBytes(const Path& file, std::size_t maximumBytes);
/// As UTF-8, without a byte-order mark.
std::string ReadText(const Path& file);
std::int64_t Size(const Path& file);
/// In UTC.
DateTime WriteTime(const Path& file);

/// Creates or replaces a file so that, whenever the process or the power fails, it is either whole
/// and old or whole and new. This is the way to store anything that matters. Its draft is made
/// anew, as Write makes a file, and a folder in the file's place is set aside, as Move does.
void Replace(const Path& file, std::string_view bytes);
/// Makes the file anew and waits for the disk. A failure can leave a part.
///
/// Neither this nor Append ever writes through what is in the file's place: a link, a pipe, a
/// device or a folder there is set aside first, never followed or opened, and a write deletes a
/// file that is there instead of writing over it, so that no other name of it changes.
void Write(const Path& file, std::string_view bytes);
/// Creates the file if need be. It is meant for logs, and does not wait for the disk.
void Append(const Path& file, std::string_view bytes);
/// Renames whatever is at the path, a link not followed, to the first free name of the form
/// "NAME.N.damaged", and gives that name: it is kept for whoever looks into what put it there.
Path SetAside(const Path& path);
/// Copies the file to the first free name that SetAside would move it to, and gives that name:
/// the file itself stays where it is.
Path CopyAside(const Path& file);

/// Both replace what is there in one step. A folder in the place of the file, which no rename can
/// replace, is set aside first.
void Move(const Path& from, const Path& to);
void Copy(const Path& from, const Path& to);
/// A missing file is no failure.
void Delete(const Path& file);

/// With the folders above it.
void CreateFolder(const Path& folder);
/// With all that it holds. A missing folder is no failure.
void DeleteFolder(const Path& folder);
/// Waits until the folder's list of names, after a Move or Delete, is on the disk.
void FlushFolder(const Path& folder);

/// The files directly within a folder, sorted.
std::vector<Path> List(const Path& folder);
/// Everything directly within a folder, whatever it is, sorted.
std::vector<Path> ListEntries(const Path& folder);
/// The files and folders at any depth, sorted. Links to folders are not followed.
std::vector<Path> ListAll(const Path& folder);

}  // namespace Files
