/*
 * Packs files held in memory into a tar, zip or gzip string with libarchive. The three public
 * functions differ only in the format and filter that they hand to Pack, which sets up a writer,
 * adds a header and the data for each entry, and closes it. The output comes back through the
 * callback Collect, which appends to the string that Pack returns. The library's functions are
 * reached through a table that is filled on first use.
 */
#include "platform/storage/archive.h"

#include <algorithm>
#include <clocale>
#include <memory>

#include <archive.h>
#include <archive_entry.h>
#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/runtime/shared_library.h"

namespace {

/// The soname of the interface that the headers describe, which has been the same since 2012.
constexpr const char* archiveSoname = "libarchive.so.13";

/// The functions of libarchive that we call, through this table and never by their own names,
/// which would link the library.
struct ArchiveFunctions {
    // decltype does not evaluate its operand, so the members take the exact signatures from the
    // headers without referring to the functions.
    decltype(&archive_write_new) writeNew;
    decltype(&archive_write_free) writeFree;
    decltype(&archive_write_set_format) writeSetFormat;
    decltype(&archive_write_add_filter) writeAddFilter;
    decltype(&archive_write_set_bytes_in_last_block) writeSetBytesInLastBlock;
    decltype(&archive_write_open) writeOpen;
    decltype(&archive_write_header) writeHeader;
    decltype(&archive_write_data) writeData;
    decltype(&archive_write_close) writeClose;
    decltype(&archive_error_string) errorString;
    decltype(&archive_entry_new) entryNew;
    decltype(&archive_entry_free) entryFree;
    decltype(&archive_entry_set_pathname) entrySetPathname;
    decltype(&archive_entry_set_mode) entrySetMode;
    decltype(&archive_entry_set_size) entrySetSize;
    decltype(&archive_entry_set_mtime) entrySetMtime;
    decltype(&archive_entry_set_uid) entrySetUid;
    decltype(&archive_entry_set_gid) entrySetGid;
};

/// libarchive, loaded at the first call: only a report packs anything, and loading it with the
/// libraries that it links would slow every start. Throws Error if it cannot be loaded.
const ArchiveFunctions& Library() {
    // Static, so that the library stays loaded as long as the pointers below are in use. If
    // loading throws, the static stays uninitialised and the next call tries again.
    static const SharedLibrary library(archiveSoname);
    static const ArchiveFunctions functions{
        .writeNew = library.Find("archive_write_new"),
        .writeFree = library.Find("archive_write_free"),
        .writeSetFormat = library.Find("archive_write_set_format"),
        .writeAddFilter = library.Find("archive_write_add_filter"),
        .writeSetBytesInLastBlock = library.Find("archive_write_set_bytes_in_last_block"),
        .writeOpen = library.Find("archive_write_open"),
        .writeHeader = library.Find("archive_write_header"),
        .writeData = library.Find("archive_write_data"),
        .writeClose = library.Find("archive_write_close"),
        .errorString = library.Find("archive_error_string"),
        .entryNew = library.Find("archive_entry_new"),
        .entryFree = library.Find("archive_entry_free"),
        .entrySetPathname = library.Find("archive_entry_set_pathname"),
        .entrySetMode = library.Find("archive_entry_set_mode"),
        .entrySetSize = library.Find("archive_entry_set_size"),
        .entrySetMtime = library.Find("archive_entry_set_mtime"),
        .entrySetUid = library.Find("archive_entry_set_uid"),
        .entrySetGid = library.Find("archive_entry_set_gid"),
    };
    return functions;
}

/// The library takes the encoding of names from the thread's locale; a zip marks them as UTF-8
/// only if that is.
class Utf8Locale {
public:
    Utf8Locale() = default;
    ~Utf8Locale() {
        // The thread must leave the locale before it is freed.
        uselocale(previous_);
        if (locale_) freelocale(locale_);
    }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

private:
    // The order of these two members matters: previous_ is initialised by switching to locale_. If
    // the locale cannot be made, locale_ is null, and uselocale then only reports the current one
    // without changing it.
    locale_t locale_ = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    locale_t previous_ = uselocale(locale_);
};

la_ssize_t Collect(archive*, void* bytes, const void* block, std::size_t size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(block), size);
    // The return value tells the library how many bytes were taken; less than size would mean a
    // partial write.
    return size;
}

std::string Pack(std::span<const ArchiveEntry> entries, int format, int filter) {
    const ArchiveFunctions& library = Library();
    const Utf8Locale locale;
    // Declared before the writer so that it outlives it: when an exception leaves the writer
    // unclosed, freeing it closes it, which may still call Collect.
    std::string bytes;
    const std::unique_ptr<archive, decltype(library.writeFree)> writer(library.writeNew(),
                                                                       library.writeFree);
    const auto check = [&](la_ssize_t result, std::string_view what) {
        // Results from 0 up are success, among them the byte counts of writeData. A warning means
        // that the entry was written with some reservation, and is let through; other negative
        // results throw.
        if (result >= 0 || result == ARCHIVE_WARN) return;
        const char* reason = library.errorString(writer.get());
        throw FormatError(fmt::format("Cannot pack {}: {}", what, reason ? reason : "failed"));
    };
    check(library.writeSetFormat(writer.get(), format), "in this format");
    check(library.writeAddFilter(writer.get(), filter), "with this compression");
    // Rounds the last block to a multiple of one byte, so the output is not padded to a full
    // block.
    library.writeSetBytesInLastBlock(writer.get(), 1);
    check(library.writeOpen(writer.get(), &bytes, nullptr, Collect, nullptr), "anything");

    for (const ArchiveEntry& entry : entries) {
        const std::unique_ptr<archive_entry, decltype(library.entryFree)> header(library.entryNew(),
                                                                                 library.entryFree);
        // Whole seconds, and nothing before 1970: 1999 ms gives 1, and -5000 ms gives 0.
        const auto seconds = std::max<std::int64_t>(entry.writeTime.ToUnixMilliseconds() / 1000, 0);
        library.entrySetPathname(header.get(), entry.name.c_str());
        library.entrySetMode(header.get(), AE_IFREG | entry.mode);
        // The size goes into the header, which is written ahead of the data, so it must be known
        // here.
        library.entrySetSize(header.get(), entry.bytes.size());
        library.entrySetMtime(header.get(), seconds, 0);
        library.entrySetUid(header.get(), entry.owner);
        library.entrySetGid(header.get(), entry.owner);
        // A name that the format cannot hold fails here, and the message carries that name.
        check(library.writeHeader(writer.get(), header.get()), entry.name);
        check(library.writeData(writer.get(), entry.bytes.data(), entry.bytes.size()), entry.name);
    }
    // Closing writes what follows the last entry, such as a zip's central directory, so bytes is
    // complete only after it. Left to the deleter, a failure would go unnoticed.
    check(library.writeClose(writer.get()), "the archive's end");
    return bytes;
}

}  // namespace

std::string Archives::Tar(std::span<const ArchiveEntry> entries) {
    return Pack(entries, ARCHIVE_FORMAT_TAR_USTAR, ARCHIVE_FILTER_NONE);
}

std::string Archives::Zip(std::span<const ArchiveEntry> entries) {
    // A zip compresses its entries one by one, so no filter is put around the whole.
    return Pack(entries, ARCHIVE_FORMAT_ZIP, ARCHIVE_FILTER_NONE);
}

std::string Archives::Gzip(std::string_view bytes) {
    // The raw format writes the bytes of a single entry without a header, so the name serves only
    // for error messages.
    const ArchiveEntry entry{.name = "data", .bytes = std::string(bytes)};
    return Pack({&entry, 1}, ARCHIVE_FORMAT_RAW, ARCHIVE_FILTER_GZIP);
}
