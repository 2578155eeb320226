/*
 * Wraps the platform's file calls for the game and adds a careful way to write. Both write methods
 * make the target's folder and pass the bytes to WriteVerified, which writes a draft, compares
 * checksums, renames the draft over the target and flushes the folder. They turn exceptions into a
 * logged false, whereas the other methods let them through. Move and Copy refuse a destination
 * that exists, but the recursive CopyAll overwrites files, which is why it goes to the platform's
 * copy directly.
 */
#include "game/save/file_operations.h"

#include <algorithm>
#include <istream>
#include <iterator>

#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

using Path = FileOperations::Path;

Path TemporaryFolder() {
    return SaveManager::GetSavePath() / ".Temp";
}

/// The drafts' folder is the game's alone: anything else in its place, even a link to a folder, is
/// set aside, lest a draft be written where it leads.
void MakeTemporaryFolder(const Path& folder) {
    // Checked before the folder is made, so that whatever stood in its place is renamed and kept,
    // not lost.
    if (const auto entry = Files::EntryAt(folder);
        entry != Files::Entry::None && entry != Files::Entry::Folder) {
        const Path aside = Files::SetAside(folder);
        Log::Warning("The drafts' folder was no folder, and is kept as {}",
                     aside.filename().string());
    }
    Files::CreateFolder(folder);
}

/// A rename is one step only within a file system, so the file must lie on the target's.
Path TemporaryFileFor(const Path& target) {
    const Path folder = TemporaryFolder();
    MakeTemporaryFolder(folder);
    // A target on another file system, such as a memory card, gets its draft beside itself, as
    // ".temp.txt" in its own folder. That folder must exist by now, so the callers create it
    // first.
    if (Files::OnSameFileSystem(folder, target.parent_path())) return folder / "temp.txt";
    return target.parent_path() / ".temp.txt";
}

/// Leaves nothing of a write that failed: on a full disk the draft would take the room that the
/// next write needs.
void DiscardDraft(const Path& temporary) {
    // A failure here is only logged, so that it cannot hide the error that made the write fail.
    try {
        Files::Delete(temporary);
    } catch (const FileError& error) {
        Log::Warning("The draft of a failed write stays: {}", error.what());
    }
}

/// False if what was read back is not what was written. The draft is made anew, whatever was in its
/// place (Files::Write).
bool WriteVerified(const Path& target, std::string_view bytes) {
    const Path temporary = TemporaryFileFor(target);
    try {
        Files::Write(temporary, bytes);
        // The draft is read back from its file, so a write that went wrong without an error is
        // caught while the target still has its old content.
        if (FileOperations::GetMD5(Files::ReadBytes(temporary)) != FileOperations::GetMD5(bytes)) {
            DiscardDraft(temporary);
            return false;
        }
        // Replaces the target in one step: a reader finds either the old file or the new one,
        // never half of one.
        Files::Move(temporary, target);
    } catch (const FileError&) {
        DiscardDraft(temporary);
        throw;
    }
    // Stands outside the try because the draft has become the target by now and there is nothing
    // left to discard. If it throws, the caller reports false although the new content is in
    // place.
    Files::FlushFolder(target.parent_path());
    return true;
}

// The platform's move replaces a file, as WriteVerified needs, so the public methods have to ask
// first. A folder of that name counts as well as a file.
void RefuseExisting(const Path& destination) {
    if (Files::Exists(destination) || Files::FolderExists(destination)) {
        throw FileError("create", destination, std::make_error_code(std::errc::file_exists));
    }
}

}  // namespace

bool FileOperations::WriteAllBytes(const Path& path, std::string_view bytes) {
    try {
        CreateDirectory(path.parent_path());
        if (WriteVerified(path, bytes)) return true;
        Log::Error("checksums not matching! nothing has been saved!");
    } catch (const std::exception& error) {
        Log::Info(path.string());
        Log::Error("something went wrong. nothing was saved {}", error.what());
    }
    return false;
}

bool FileOperations::WriteAllText(const Path& path, std::string_view content) {
    try {
        CreateDirectory(path.parent_path());
        if (WriteVerified(path, content)) return true;
        Log::Error("Checksums not matching!");
        Log::Error("File was NOT saved!");
    } catch (const std::exception& error) {
        Log::Error("Something went wrong. File was NOT saved {}", error.what());
    }
    return false;
}

std::string FileOperations::ReadAllBytes(const Path& path) {
    return Files::ReadBytes(path);
}

std::string FileOperations::ReadAllText(const Path& path) {
    return Files::ReadText(path);
}

bool FileOperations::Exists(const Path& path) {
    return Files::Exists(path);
}

bool FileOperations::DirectoryExists(const Path& folder) {
    return Files::FolderExists(folder);
}

void FileOperations::Delete(const Path& path) {
    Files::Delete(path);
}

void FileOperations::DeleteDirectory(const Path& folder) {
    Files::DeleteFolder(folder);
}

void FileOperations::DeleteAllFilesInDirectory(const Path& folder) {
    for (const Path& file : Files::List(folder)) Files::Delete(file);
}

void FileOperations::DeleteTemporaryFiles() {
    Files::DeleteFolder(TemporaryFolder());
}

void FileOperations::Move(const Path& source, const Path& destination) {
    RefuseExisting(destination);
    Files::Move(source, destination);
}

void FileOperations::MoveDirectory(const Path& source, const Path& destination) {
    Move(source, destination);
}

void FileOperations::Copy(const Path& source, const Path& destination) {
    RefuseExisting(destination);
    Files::Copy(source, destination);
}

void FileOperations::CreateDirectory(const Path& folder) {
    Files::CreateFolder(folder);
}

void FileOperations::CopyDirectory(const Path& source, const Path& target,
                                   std::vector<std::string>& excludedEndings) {
    // Changes the caller's own list: "META" and ".Meta" both become ".meta", the form that CopyAll
    // compares with.
    for (std::string& ending : excludedEndings) {
        ending = (Strings::Contains(ending, ".") ? "" : ".") + Unicode::ToLower(ending);
    }
    CopyAll(source, target, excludedEndings);
}

void FileOperations::CopyAll(const Path& source, const Path& target,
                             const std::vector<std::string>& excludedEndings) {
    CreateDirectory(target);
    for (const Path& file : Files::List(source)) {
        const std::string ending = Unicode::ToLower(file.extension().string());
        // Only the last extension counts. A file without one has an empty ending, which no
        // rewritten entry equals, so it is copied.
        if (!std::ranges::count(excludedEndings, ending))
            Files::Copy(file, target / file.filename());
    }
    for (const Path& folder : GetAllSubdirectoriesInDirectory(source)) {
        CopyAll(folder, target / folder.filename(), excludedEndings);
    }
}

std::vector<Path> FileOperations::GetAllFilesInDirectory(const Path& folder) {
    return Files::List(folder);
}

std::vector<Path> FileOperations::GetAllSubdirectoriesInDirectory(const Path& folder) {
    auto paths = Files::ListAll(folder);
    // ListAll goes down to every depth, so only direct children are kept: for "a", the folder
    // "a/b" stays, but "a/b/c" goes because it differs from "a/c". CopyAll recurses by itself and
    // would otherwise also copy "c" straight into the target.
    std::erase_if(paths, [&](const Path& path) {
        return path != folder / path.filename() || !Files::FolderExists(path);
    });
    return paths;
}

std::vector<Path> FileOperations::GetAllFilesAndSubDirectoryFilesInDirectory(const Path& folder) {
    return Files::ListAll(folder);
}

std::string FileOperations::GetMD5(std::string_view bytes) {
    return Crypto::ToBase64(Crypto::Md5(bytes));
}

std::string FileOperations::GetMD5(std::istream& stream) {
    return GetMD5(std::string(std::istreambuf_iterator<char>(stream), {}));
}
