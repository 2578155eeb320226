#pragma once

#include <filesystem>
#include <functional>

/// One step of work on the disk. Files::Replace is a Write of a hidden file, a Move and a Flush.
struct FileOperation {
    enum class Kind { Read, Write, Append, Move, Delete, List, Inspect, CreateFolder, Flush };

    Kind kind;
    /// For a move, where to.
    std::filesystem::path path;
    /// For a move, where from.
    std::filesystem::path from = {};
};

enum class FileFault {
    None,
    Fail,      ///< It throws and changes nothing.
    DiskFull,  ///< It throws; a write stores half of its bytes first.
    Short,     ///< Half of the bytes are read or written, and it seems to succeed.
    Corrupt,   ///< One byte is read or written wrongly, and it seems to succeed.
};

/// The seam through which a test makes the disk misbehave, until Clear or the end of the run.
class FileFaults {
public:
    /// The rule is asked before every operation.
    static void Set(std::function<FileFault(const FileOperation&)> rule);
    /// For the n-th operation from now only, the next being 1.
    static void SetAt(int n, FileFault fault);
    static void Clear();

    /// Whether the latest rule has given a fault. A test can raise n until it no longer does.
    static bool hasStruck();
    /// Whether there is a rule.
    static bool isPlanned();

    /// For whatever touches the disk.
    static FileFault For(const FileOperation& operation);
};
