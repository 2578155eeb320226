#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/calendar/date_time.h"

struct ArchiveEntry {
    /// With "/" between folders.
    std::string name;
    std::string bytes;
    DateTime writeTime;
    int mode = 0644;
    /// The id of both user and group.
    int owner = 0;
};

/// Packs files for a report. Each function returns the archive's bytes, or throws FormatError if
/// the format cannot hold an entry, and Error if libarchive cannot be loaded.
namespace Archives {

/// In the ustar layout, which allows a file's own name 100 bytes.
std::string Tar(std::span<const ArchiveEntry> entries);
std::string Zip(std::span<const ArchiveEntry> entries);
std::string Gzip(std::string_view bytes);

}  // namespace Archives
