#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/file_faults.h"

/// A folder as a power cut leaves it. The disk keeps a file's data only as it was at its last
/// sync, and a change to a folder (a file or folder made, moved or deleted) only once the folder
/// itself is synced; everything else is lost.
///
/// The process that writes tells the test, through a pipe, of every sync under the folder, as
/// the system runs it, and of every change that it makes through Files. The test follows what it
/// is told until the process is killed, and then cuts the power.
class SyncedDisk {
public:
    using Path = std::filesystem::path;

    /// What the folder holds now counts as synced.
    explicit SyncedDisk(Path root);

    /// In the process that writes, from now until it ends.
    static void Watch(const Path& root, int pipe);
    /// For each operation on the disk before it begins, from the rule of the file faults.
    static void Tell(const FileOperation& operation);
    /// A message of the test's own, which Follow passes on.
    static void Send(std::string_view message);

    /// Until the process that writes has closed the pipe. The last message, if the process was
    /// killed while it told it, is lost, as the change that it tells of would be.
    void Follow(int pipe, const std::function<void(std::string_view)>& onMessage);
    /// The folder holds only what the disk had synced.
    void Cut() const;

private:
    struct Node {
        bool isFolder = false;
        /// Of a file, as synced.
        std::string bytes;
        /// Of a folder, as synced.
        std::map<std::string, std::shared_ptr<Node>> entries;
    };
    using NodeRef = std::shared_ptr<Node>;

    void Apply(char kind, const Path& path, std::string_view data);
    /// The node that is at the path now, made anew if it is unknown.
    NodeRef& At(const Path& path, bool isFolder);
    void Forget(const Path& path);
    void Move(const Path& from, const Path& to);
    static void Store(const Path& path, const Node& node);

    Path root_;
    /// By the path relative to the root, every file and folder as the process sees it now.
    std::map<Path, NodeRef> current_;
};
