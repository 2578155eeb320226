/*
 * Works on whole files through POSIX calls and reports failures as FileError. An operation that a
 * test can disturb makes a Step first, which asks FileFaults for a fault and later turns errno
 * into the exception. Write and Append meet in Store, which clears the path with MakeWay and then
 * checks what it opened. Replace writes a draft, renames it with Move and flushes the folder, in
 * that order. Move falls back on Copy between file systems, and Copy goes through Replace, so a
 * change to one of them reaches the others.
 */
#include "platform/storage/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/storage/file_faults.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

FileError::FileError(std::string_view action, const std::filesystem::path& path,
                     std::error_code code)
    : FileError(action, path, code.message(), code) {}

FileError::FileError(std::string_view action, const std::filesystem::path& path,
                     std::string_view reason, std::error_code code)
    : Error(fmt::format("Cannot {} {}: {}", action, path.string(), reason)),
      code_(code),
      action_(action),
      path_(path.string()),
      reason_(reason) {}

std::string FileError::OneLine() const {
    return Strings::Printable(fmt::format(
        "Cannot {} {}: {}", action_, Strings::Printable(path_, Strings::longestQuote), reason_));
}

namespace Files {
namespace {

namespace fs = std::filesystem;
using Kind = FileOperation::Kind;

/// One operation on one path: it meets the fault that a test has planned, and words its failures.
class Step {
public:
    Step(Kind kind, std::string_view action, Path path, const Path& from = {})
        : action_(action), path_(std::move(path)), fault_(FileFaults::For({kind, path_, from})) {
        const bool writes = kind == Kind::Write || kind == Kind::Append;
        if (fault_ == FileFault::Fail) Fail(EIO);
        // A write does not meet a planned full disk yet: Store calls CheckSpace once half of the
        // bytes are stored.
        if (!writes) CheckSpace();
    }

    // The default argument reads errno at the call, so nothing that may change errno can come
    // between the failed system call and Fail().
    [[noreturn]] void Fail(int code = errno) const {
        throw FileError(action_, path_, {code, std::generic_category()});
    }
    [[noreturn]] void Fail(std::string_view reason, int code) const {
        throw FileError(action_, path_, reason, {code, std::generic_category()});
    }
    void Check(std::error_code code) const {
        if (code) Fail(code.value());
    }
    void CheckSpace() const {
        if (fault_ == FileFault::DiskFull) Fail(ENOSPC);
    }

    /// The bytes as the planned fault leaves them.
    std::string Spoil(std::string bytes) const {
        // Of 5 bytes, Short and DiskFull leave the first 2, while Corrupt keeps all 5 and flips
        // the lowest bit of the one at index 2.
        if (fault_ == FileFault::None || bytes.empty()) return bytes;
        if (fault_ != FileFault::Corrupt) return bytes.substr(0, bytes.size() / 2);
        bytes[bytes.size() / 2] ^= 1;
        return bytes;
    }

private:
    // Only a view: a text built for the occasion, as in Move and SetAside, must outlive the Step.
    std::string_view action_;
    Path path_;
    FileFault fault_;
};

// Owns one descriptor, hence no copies, which would close it twice. A failed open leaves id
// negative and errno set, for the caller to test at once.
class OpenFile {
public:
    OpenFile(const Path& path, int flags) : id(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~OpenFile() {
        if (id >= 0) ::close(id);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Some file systems report a failed write only now.
    bool Close() { return ::close(std::exchange(id, -1)) == 0; }

    int id;
};

/// Clears the way for a write: what is in the file's place is never followed or opened, but set
/// aside, unless it is a regular file with no other name. A write makes a new one in its place.
void MakeWay(Kind kind, const Path& path) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) return;  // If it cannot be told, the open fails.
    // A hard link is a second name of the same bytes, and an Append would change both. With
    // st_nlink at 2 it therefore goes on to SetAside.
    const bool isOwn = S_ISREG(status.st_mode) && status.st_nlink == 1;
    if (isOwn && kind == Kind::Append) return;
    // Unlinking takes away this name alone. Delete and SetAside make Steps of their own, which
    // count as operations: over an existing file, FileFaults::SetAt(2, ...) strikes the Delete and
    // not the Write.
    if (S_ISREG(status.st_mode) && kind == Kind::Write) return Delete(path);
    const Path aside = SetAside(path);
    Log::Warning("Something that was no file lay in the place of {}, and is kept as {}",
                 path.string(), aside.filename().string());
}

void Store(Kind kind, const Path& path, std::string_view bytes) {
    const Step step(kind, "write", path);
    MakeWay(kind, path);
    // Should anything have taken the place since, it is neither followed nor waited for: a pipe
    // with nobody to read it would hold the write for good.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK;
    // O_EXCL makes a Write fail if the name is taken again after MakeWay, while an Append may open
    // a file that is there.
    OpenFile file(path, flags | (kind == Kind::Append ? O_APPEND : O_EXCL));
    if (file.id < 0) step.Fail();
    struct stat status;
    if (::fstat(file.id, &status) != 0) step.Fail();
    if (!S_ISREG(status.st_mode)) step.Fail("it is not a regular file", EINVAL);
    const std::string stored = step.Spoil(std::string(bytes));
    for (std::string_view rest = stored; !rest.empty();) {
        const auto count = TEMP_FAILURE_RETRY(::write(file.id, rest.data(), rest.size()));
        if (count < 0) step.Fail();
        rest.remove_prefix(count);
    }
    step.CheckSpace();
    // Replace depends on this: the bytes must be on the disk before the rename gives them the
    // file's name.
    if (kind == Kind::Write && ::fsync(file.id) != 0) step.Fail();
    if (!file.Close()) step.Fail();
}

// Follows links, unlike EntryAt, so the size, time and device are those of the target.
struct stat Inspect(const Path& path) {
    const Step step(Kind::Inspect, "inspect", path);
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) step.Fail();
    return status;
}

template <class Iterator>
std::vector<Path> Walk(const Path& folder) {
    const Step step(Kind::List, "list", folder);
    std::vector<Path> paths;
    std::error_code code;
    for (Iterator entry(folder, code); !code && entry != Iterator(); entry.increment(code)) {
        paths.push_back(entry->path());
    }
    step.Check(code);
    std::ranges::sort(paths);
    return paths;
}

Path FolderOf(const Path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// Where SetAside puts a file.
Path AsideName(const Path& path, int number) {
    return fmt::format("{}.{}.damaged", path.string(), number);
}

}  // namespace

bool Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

Entry EntryAt(const Path& path) {
    struct stat status;
    if (::lstat(path.c_str(), &status) == 0) {
        if (S_ISREG(status.st_mode)) return Entry::File;
        return S_ISDIR(status.st_mode) ? Entry::Folder : Entry::Other;
    }
    // ENOTDIR means that something above in the path is no folder, so nothing can lie here. Other
    // errors leave the question open and throw.
    if (errno == ENOENT || errno == ENOTDIR) return Entry::None;
    throw FileError("look at", path, std::error_code(errno, std::generic_category()));
}

bool FolderExists(const Path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

bool OnSameFileSystem(const Path& a, const Path& b) {
    return Inspect(a).st_dev == Inspect(b).st_dev;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           std::ranges::none_of(name, [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

std::string ReadBytes(const Path& path) {
    const Step step(Kind::Read, "read", path);
    const OpenFile file(path, O_RDONLY);
    if (file.id < 0) step.Fail();
    std::string bytes;
    char block[1 << 16];
    while (const auto count = TEMP_FAILURE_RETRY(::read(file.id, block, sizeof block))) {
        if (count < 0) step.Fail();
        bytes.append(block, count);
    }
    return step.Spoil(std::move(bytes));
}

std::string ReadBytes(const Path& path, std::size_t maximumBytes) {
    const Step step(Kind::Read, "read", path);
    // Not blocking, so that opening a pipe that nobody writes to does not wait.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (file.id < 0) step.Fail();
    struct stat status;
    if (::fstat(file.id, &status) != 0) step.Fail();
    if (S_ISDIR(status.st_mode)) step.Fail(EISDIR);
    if (!S_ISREG(status.st_mode)) step.Fail("it is not a regular file", EINVAL);
    std::string bytes;
    char block[1 << 16];
    while (const auto count = TEMP_FAILURE_RETRY(::read(file.id, block, sizeof block))) {
        if (count < 0) step.Fail();
        bytes.append(block, count);
        // Tested after each block, so at most one block of 65536 bytes is read beyond the limit.
        // Exactly maximumBytes still passes, and a file that grows meanwhile is caught too.
        if (bytes.size() > maximumBytes)
            step.Fail(fmt::format("it is larger than {} bytes", maximumBytes), EFBIG);
    }
    return step.Spoil(std::move(bytes));
}

std::string ReadText(const Path& file) {
    return Unicode::FromBytes(ReadBytes(file));
}

std::int64_t Size(const Path& file) {
    return Inspect(file).st_size;
}

DateTime WriteTime(const Path& file) {
    const auto time = Inspect(file).st_mtim;
    return DateTime::FromUnixMilliseconds(time.tv_sec * 1000 + time.tv_nsec / 1'000'000);
}

void Replace(const Path& file, std::string_view bytes) {
    // The draft's name is fixed, so crashes leave no growing litter. The lock keeps a second
    // process from writing the same draft.
    const Path folder = FolderOf(file);
    // For "saves/a.json" this is "saves/.a.json.draft". Being in the same folder, it can normally
    // take the file's place by a mere rename.
    const Path draft = folder / fmt::format(".{}.draft", file.filename().string());
    const OpenFile lock(folder, O_RDONLY | O_DIRECTORY);
    // Waits for another holder, even a thread of this process, since each call opens the folder
    // anew. The lock ends with `lock`, after the flush below.
    if (lock.id >= 0) TEMP_FAILURE_RETRY(::flock(lock.id, LOCK_EX));
    try {
        Write(draft, bytes);
        Move(draft, file);
    } catch (const FileError&) {
        ::unlink(draft.c_str());
        throw;
    }
    // If this throws, the new file already has its name: a failure of Replace does not prove that
    // the old bytes are still there.
    FlushFolder(folder);
}

void Write(const Path& file, std::string_view bytes) {
    Store(Kind::Write, file, bytes);
}

void Append(const Path& file, std::string_view bytes) {
    Store(Kind::Append, file, bytes);
}

void Move(const Path& from, const Path& to) {
    const std::string action = fmt::format("move {} to", from.string());
    const Step step(Kind::Move, action, to, from);
    if (::rename(from.c_str(), to.c_str()) == 0) return;
    // A folder in the file's place is all that a rename cannot replace, and it would stop every
    // write to come as well.
    if (errno == EISDIR && EntryAt(from) == Entry::File && EntryAt(to) == Entry::Folder) {
        const Path aside = SetAside(to);
        Log::Warning("A folder lay in the place of {}, and is kept as {}", to.string(),
                     aside.filename().string());
        if (::rename(from.c_str(), to.c_str()) == 0) return;
    }
    if (errno != EXDEV) step.Fail();
    // The source goes only after Copy has flushed the target, so a crash between the two leaves
    // both files.
    Copy(from, to);
    Delete(from);
}

Path SetAside(const Path& path) {
    for (int number = 1;; ++number) {
        const Path aside = AsideName(path, number);
        if (EntryAt(aside) != Entry::None) continue;
        const std::string action = fmt::format("move {} to", path.string());
        const Step step(Kind::Move, action, aside, path);
        // Not over whatever may have come to that name meanwhile.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return aside;
        // EINVAL can mean that the file system does not know RENAME_NOREPLACE. The plain rename
        // then relies on the EntryAt test above for a free name.
        if (errno == EINVAL && ::rename(path.c_str(), aside.c_str()) == 0) return aside;
        // EEXIST means that the name was taken since the test, so the next number is tried.
        if (errno != EEXIST) step.Fail();
    }
}

Path CopyAside(const Path& file) {
    for (int number = 1;; ++number) {
        const Path aside = AsideName(file, number);
        if (EntryAt(aside) != Entry::None) continue;
        Copy(file, aside);
        return aside;
    }
}

void Copy(const Path& from, const Path& to) {
    Replace(to, ReadBytes(from));
}

void Delete(const Path& file) {
    const Step step(Kind::Delete, "delete", file);
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) step.Fail();
}

void CreateFolder(const Path& folder) {
    if (FolderExists(folder)) return;
    // Parents first: with only "/a" there, "/a/b/c" makes "/a/b" and then itself. The root is its
    // own parent, and has_relative_path stops the recursion there.
    if (folder.has_parent_path() && folder.has_relative_path()) CreateFolder(folder.parent_path());
    const Step step(Kind::CreateFolder, "create the folder", folder);
    if (::mkdir(folder.c_str(), 0700) == 0) return;
    // Another process may have made the folder since the first test, which is as good.
    // FolderExists can change errno, so it is saved before.
    if (const int code = errno; !FolderExists(folder)) step.Fail(code);
}

void DeleteFolder(const Path& folder) {
    const Step step(Kind::Delete, "delete", folder);
    std::error_code code;
    // One Step covers the whole tree, and an error on the way does not bring back what is already
    // deleted.
    fs::remove_all(folder, code);
    step.Check(code);
}

void FlushFolder(const Path& folder) {
    const Step step(Kind::Flush, "flush", folder);
    const OpenFile file(folder, O_RDONLY | O_DIRECTORY);
    // Some file systems have no such thing, and say that the request is invalid.
    if (file.id < 0 || (::fsync(file.id) != 0 && errno != EINVAL)) step.Fail();
}

std::vector<Path> List(const Path& folder) {
    auto paths = Walk<fs::directory_iterator>(folder);
    // Exists follows links, so a link to a regular file stays in the list.
    std::erase_if(paths, [](const Path& path) { return !Exists(path); });
    return paths;
}

std::vector<Path> ListEntries(const Path& folder) {
    return Walk<fs::directory_iterator>(folder);
}

std::vector<Path> ListAll(const Path& folder) {
    return Walk<fs::recursive_directory_iterator>(folder);
}

}  // namespace Files
