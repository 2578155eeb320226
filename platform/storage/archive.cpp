#include "platform/storage/archive.h"

#include <algorithm>
#include <clocale>
#include <memory>

#include <archive.h>
#include <archive_entry.h>
#include <fmt/format.h>

#include "platform/core/error.h"

namespace {

/// The library takes the encoding of names from the thread's locale; a zip marks them as UTF-8
/// only if that is.
class Utf8Locale {
public:
    Utf8Locale() = default;
    ~Utf8Locale() {
        uselocale(previous_);
        if (locale_) freelocale(locale_);
    }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

private:
    locale_t locale_ = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    locale_t previous_ = uselocale(locale_);
};

la_ssize_t Collect(archive*, void* bytes, const void* block, std::size_t size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(block), size);
    return size;
}

std::string Pack(std::span<const ArchiveEntry> entries, int format, int filter) {
    const Utf8Locale locale;
    std::string bytes;
    const std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(),
                                                                         archive_write_free);
    const auto check = [&](la_ssize_t result, std::string_view what) {
        if (result >= 0 || result == ARCHIVE_WARN) return;
        const char* reason = archive_error_string(writer.get());
        throw FormatError(fmt::format("Cannot pack {}: {}", what, reason ? reason : "failed"));
    };
    check(archive_write_set_format(writer.get(), format), "in this format");
    check(archive_write_add_filter(writer.get(), filter), "with this compression");
    archive_write_set_bytes_in_last_block(writer.get(), 1);
    check(archive_write_open(writer.get(), &bytes, nullptr, Collect, nullptr), "anything");

    for (const ArchiveEntry& entry : entries) {
        const std::unique_ptr<archive_entry, decltype(&archive_entry_free)> header(
            archive_entry_new(), archive_entry_free);
        const auto seconds = std::max<std::int64_t>(entry.writeTime.ToUnixMilliseconds() / 1000, 0);
        archive_entry_set_pathname(header.get(), entry.name.c_str());
        archive_entry_set_mode(header.get(), AE_IFREG | entry.mode);
        archive_entry_set_size(header.get(), entry.bytes.size());
        archive_entry_set_mtime(header.get(), seconds, 0);
        archive_entry_set_uid(header.get(), entry.owner);
        archive_entry_set_gid(header.get(), entry.owner);
        check(archive_write_header(writer.get(), header.get()), entry.name);
        check(archive_write_data(writer.get(), entry.bytes.data(), entry.bytes.size()), entry.name);
    }
    check(archive_write_close(writer.get()), "the archive's end");
    return bytes;
}

}  // namespace

std::string Archives::Tar(std::span<const ArchiveEntry> entries) {
    return Pack(entries, ARCHIVE_FORMAT_TAR_USTAR, ARCHIVE_FILTER_NONE);
}

std::string Archives::Zip(std::span<const ArchiveEntry> entries) {
    return Pack(entries, ARCHIVE_FORMAT_ZIP, ARCHIVE_FILTER_NONE);
}

std::string Archives::Gzip(std::string_view bytes) {
    const ArchiveEntry entry{.name = "data", .bytes = std::string(bytes)};
    return Pack({&entry, 1}, ARCHIVE_FORMAT_RAW, ARCHIVE_FILTER_GZIP);
}
