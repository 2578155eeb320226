/*
 * Keeps two views of one folder, joined by shared nodes: a map of each path as it stands now, and
 * a tree of what each folder held when last synced. In the writing process, the fsync defined here
 * and Tell send framed records down a pipe, with paths relative to the watched root. In the test,
 * Follow reads the pipe to its end and replays the records in order through Apply. Syncs change
 * the nodes, while moves and deletions touch the map alone. Cut then empties the real folder and
 * writes the tree out from ".".
 */
#include "tests/endurance/synced_disk.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Path = SyncedDisk::Path;
using Kind = FileOperation::Kind;

/// What the process that writes tells. A move's path is where to, and its data where from.
enum Told : char {
    Message = 'm',
    FileSynced = 's',
    FolderSynced = 'f',
    Moved = 'v',
    Deleted = 'd'
};

// Leads each record, followed by pathSize bytes of path and dataSize bytes of data. It goes as raw
// memory, padding included, so both ends must agree on its layout. Where it takes 16 bytes, a path
// of 5 and data of 10 make a record of 31.
struct Header {
    char told;
    std::uint32_t pathSize;
    std::uint64_t dataSize;
};

/// In the process that writes.
struct Watch {
    /// As the caller named it, and as the system does, which may differ by links.
    Path root, resolvedRoot;
    int pipe = -1;
    std::mutex sending;
};

// Null until Watch is called, and until then fsync makes its system call and tells nothing. It is
// never freed here, so a sync late in the process's end still finds it.
Watch* watch = nullptr;

// Works on the names alone, without asking the disk. Under /d, the path /d/a/../b gives b and /d
// itself gives ".", while /e gives ../e and so nothing.
std::optional<Path> Within(const Path& base, const Path& path) {
    const Path relative = path.lexically_normal().lexically_relative(base);
    if (relative.empty() || *relative.begin() == "..") return {};
    return relative;
}

/// Relative to the watched root, if it is under it.
std::optional<Path> Watched(const Path& path) {
    // Operations come with the caller's spelling of the path, descriptors with the resolved one,
    // so both roots are tried.
    if (auto relative = Within(watch->root, path)) return relative;
    return Within(watch->resolvedRoot, path);
}

void Send(Told told, const Path& path, std::string_view data) {
    const std::string name = path.string();
    const Header header{told, static_cast<std::uint32_t>(name.size()), data.size()};
    std::string message(reinterpret_cast<const char*>(&header), sizeof header);
    message += name;
    message += data;
    // A write to a pipe may take only part of a message, so the lock is held until the whole
    // record is out. Otherwise records from two threads could mix, and the reader would lose its
    // place.
    const std::scoped_lock lock(watch->sending);
    for (std::string_view rest = message; !rest.empty();) {
        const auto count = TEMP_FAILURE_RETRY(::write(watch->pipe, rest.data(), rest.size()));
        if (count <= 0) {
            // Leaves at once, without destructors or exit handlers, which might sync again and
            // wait for the lock held here.
            std::fprintf(stderr, "Nobody follows the disk\n");
            ::_exit(1);
        }
        rest.remove_prefix(count);
    }
}

std::string ReadWhole(int file) {
    std::string bytes;
    char block[1 << 16];
    for (off_t at = 0;;) {
        const auto count = TEMP_FAILURE_RETRY(::pread(file, block, sizeof block, at));
        if (count <= 0) return bytes;
        bytes.append(block, count);
        at += count;
    }
}

/// The names in a folder, each of a folder ending in a slash, each followed by a NUL.
std::string ListNames(const Path& folder) {
    std::string names;
    std::error_code code;
    // The error code keeps a folder that cannot be listed from throwing out of fsync, whose
    // callers expect a plain C function.
    for (fs::directory_iterator entry(folder, code); !code && entry != fs::directory_iterator();
         entry.increment(code)) {
        names += entry->path().filename().string();
        // The link itself is looked at, not its target, so a link to a folder gets no slash. A
        // folder a and a file b give "a/", NUL, "b", NUL.
        if (entry->symlink_status(code).type() == fs::file_type::directory) names += '/';
        names += '\0';
    }
    return names;
}

// A sync names only a descriptor, so the path is read from its link under /proc. Anything outside
// the watched root is passed over in silence.
void TellSynced(int file) {
    if (!watch) return;
    char target[PATH_MAX];
    const auto size = ::readlink(fmt::format("/proc/self/fd/{}", file).c_str(), target, PATH_MAX);
    if (size <= 0) return;
    const Path path(std::string(target, size));
    const auto relative = Watched(path);
    if (!relative) return;
    struct stat status;
    if (::fstat(file, &status) != 0) return;
    if (S_ISDIR(status.st_mode)) return Send(FolderSynced, *relative, ListNames(path));
    if (!S_ISREG(status.st_mode)) return;
    // The file may be open for writing only, so it is read through a descriptor of its own.
    const int reader = ::open(fmt::format("/proc/self/fd/{}", file).c_str(), O_RDONLY | O_CLOEXEC);
    if (reader < 0) return;
    const std::string bytes = ReadWhole(reader);
    ::close(reader);
    Send(FileSynced, *relative, bytes);
}

// Compares whole components, so a/b is within a but ab is not, and a path is within itself. The
// root needs its own case, for no other relative path begins with ".".
bool IsWithin(const Path& path, const Path& base) {
    if (base == ".") return true;
    return std::mismatch(base.begin(), base.end(), path.begin(), path.end()).first == base.end();
}

Path ParentOf(const Path& relative) {
    return relative.has_parent_path() ? relative.parent_path() : Path(".");
}

}  // namespace

/// Every sync of the process comes here, whoever asks for it, and so the disk learns of exactly
/// the syncs that the system carries out.
extern "C" int fsync(int file) {
    // Goes straight to the kernel, since a call to fsync would come back here. A failed sync is
    // not told, which also leaves errno as the system call set it.
    const auto result = static_cast<int>(::syscall(SYS_fsync, file));
    if (result == 0) TellSynced(file);
    return result;
}

SyncedDisk::SyncedDisk(Path root) : root_(std::move(root)) {
    current_["."] = std::make_shared<Node>(Node{.isFolder = true});
    // The iterator gives a folder before what is in it, so the parent's node is there when at()
    // looks for it.
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        const Path relative = entry.path().lexically_relative(root_);
        const bool isFolder = entry.is_directory();
        auto node = std::make_shared<Node>(Node{.isFolder = isFolder});
        if (!isFolder) {
            std::ifstream in(entry.path(), std::ios::binary);
            node->bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // One node is shared by the parent's entries and the map, so a later sync of the file's
        // bytes shows in the tree as well.
        current_.at(ParentOf(relative))->entries[relative.filename().string()] = node;
        current_[relative] = std::move(node);
    }
}

void SyncedDisk::Watch(const Path& root, int pipe) {
    std::error_code code;
    Path resolved = fs::canonical(root, code);
    // The leading colons pick the struct, for within the class Watch alone means this function.
    watch = new ::Watch;
    watch->root = root.lexically_normal();
    watch->resolvedRoot = code ? root : std::move(resolved);
    watch->pipe = pipe;
}

void SyncedDisk::Tell(const FileOperation& operation) {
    if (!watch) return;
    const auto path = Watched(operation.path);
    // Only deletions and moves are sent from here. Writes need no record of their own, as the sync
    // that makes them last carries the bytes or the names.
    if (operation.kind == Kind::Delete && path) return ::Send(Deleted, *path, "");
    if (operation.kind != Kind::Move) return;
    const auto from = Watched(operation.from);
    // A move from without the folder leaves an unknown file, and one out of it none.
    if (path && !from) return ::Send(Deleted, *path, "");
    if (from && !path) return ::Send(Deleted, *from, "");
    if (path) ::Send(Moved, *path, from->string());
}

void SyncedDisk::Send(std::string_view message) {
    if (watch) ::Send(Message, "", message);
}

void SyncedDisk::Follow(int pipe, const std::function<void(std::string_view)>& onMessage) {
    std::string told;
    char block[1 << 16];
    // Read gives 0 only when every writing end is closed, so the test must close its own copy
    // first or wait here for good. Messages are therefore passed on after the writer has ended.
    while (const auto count = TEMP_FAILURE_RETRY(::read(pipe, block, sizeof block))) {
        if (count < 0) break;
        told.append(block, count);
    }
    for (std::string_view rest = told; rest.size() >= sizeof(Header);) {
        Header header;
        // Copied out, because a record may start at any byte and need not be aligned for a Header.
        std::memcpy(&header, rest.data(), sizeof header);
        rest.remove_prefix(sizeof header);
        if (rest.size() < header.pathSize + header.dataSize) break;
        const Path path(std::string(rest.substr(0, header.pathSize)));
        const std::string_view data = rest.substr(header.pathSize, header.dataSize);
        rest.remove_prefix(header.pathSize + header.dataSize);
        if (header.told == Message) {
            onMessage(data);
        } else {
            Apply(header.told, path, data);
        }
    }
}

void SyncedDisk::Apply(char told, const Path& path, std::string_view data) {
    switch (told) {
        // A file not yet in a synced folder's entries gets its bytes here, but Cut will not write
        // it until that folder is synced too.
        case FileSynced: At(path, false)->bytes = data; break;
        case FolderSynced: {
            std::map<std::string, NodeRef> entries;
            for (std::string_view rest = data; !rest.empty();) {
                std::string_view name = rest.substr(0, rest.find('\0'));
                rest.remove_prefix(std::min(rest.size(), name.size() + 1));
                const bool isFolder = name.ends_with('/');
                if (isFolder) name.remove_suffix(1);
                const Path entry = path == "." ? Path(name) : path / name;
                // A name whose data was never synced gets a new node without bytes, so after the
                // cut the file is there but empty.
                entries[std::string(name)] = At(entry, isFolder);
            }
            At(path, true)->entries = std::move(entries);
            break;
        }
        case Moved: Move(Path(std::string(data)), path); break;
        case Deleted: Forget(path); break;
        default: break;
    }
}

SyncedDisk::NodeRef& SyncedDisk::At(const Path& path, bool isFolder) {
    NodeRef& node = current_[path];
    if (!node || node->isFolder != isFolder)
        node = std::make_shared<Node>(Node{.isFolder = isFolder});
    return node;
}

// Synced entries still hold their nodes, so a deleted file comes back at the cut unless its folder
// was synced afterwards.
void SyncedDisk::Forget(const Path& path) {
    std::erase_if(current_, [&](const auto& entry) { return IsWithin(entry.first, path); });
}

// Moving a to b takes a/x to b/x. The old folder's entries keep the node until that folder is
// synced, so if only the new one was, Cut writes the file under both names.
void SyncedDisk::Move(const Path& from, const Path& to) {
    std::map<Path, NodeRef> moved;
    for (const auto& [path, node] : current_) {
        if (IsWithin(path, from))
            moved[path == from ? to : to / path.lexically_relative(from)] = node;
    }
    if (moved.empty()) return;
    Forget(from);
    Forget(to);
    for (auto& [path, node] : moved) current_[path] = std::move(node);
}

// Wants Follow to have finished and the writer to be gone, since it wipes the real folder before
// rebuilding it.
void SyncedDisk::Cut() const {
    for (const auto& entry : fs::directory_iterator(root_)) fs::remove_all(entry.path());
    Store(root_, *current_.at("."));
}

void SyncedDisk::Store(const Path& path, const Node& node) {
    if (!node.isFolder) {
        std::ofstream(path, std::ios::binary) << node.bytes;
        return;
    }
    fs::create_directories(path);
    for (const auto& [name, entry] : node.entries) Store(path / name, *entry);
}
