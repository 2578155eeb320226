/*
 * Collects the named functions of an ELF file and finds which of them holds an address. Read and
 * Parse differ only in how they fetch bytes: each wraps its source in a Reader, which checks the
 * bounds, and passes it to Load. Load goes from the header to the sections, then to the symbols
 * and their names, and returns an empty table if one of these does not fit. NameAt relies on the
 * order by start that Load leaves.
 */
#include "platform/core/symbol_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

#include <elf.h>

namespace {

/// Copies `size` bytes at `offset` in the file to `into`, or fails.
using ReadAt = std::function<bool(std::uint64_t offset, std::uint64_t size, void* into)>;

/// The reads of one file, each of which is refused unless it lies wholly within the file.
class Reader final {
public:
    Reader(std::uint64_t length, ReadAt read) : length_(length), read_(std::move(read)) {}

    bool Read(std::uint64_t offset, std::uint64_t size, void* into) const {
        // Subtracting avoids a sum that could wrap. With a length of 100, an offset of 90 leaves
        // room for 10, so a size of 20 is refused.
        return offset <= length_ && size <= length_ - offset && read_(offset, size, into);
    }

    template <class T>
    bool Read(std::uint64_t offset, std::uint64_t count, std::vector<T>& into) const {
        // Tested before resizing, so that a huge count neither claims memory nor wraps the
        // multiplication below.
        if (count > length_ / sizeof(T)) return false;
        into.resize(count);
        return Read(offset, count * sizeof(T), into.data());
    }

private:
    std::uint64_t length_;
    ReadAt read_;
};

// Structures are copied from the file just as they lie, so its byte order must be the machine's.
constexpr unsigned char ourByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

bool IsOurs(const Elf64_Ehdr& header) {
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
           header.e_ident[EI_CLASS] == ELFCLASS64 && header.e_ident[EI_DATA] == ourByteOrder &&
           header.e_shentsize == sizeof(Elf64_Shdr);
}

}  // namespace

class SymbolTableReader final {
public:
    static SymbolTable Load(const Reader& file) {
        Elf64_Ehdr header{};
        if (!file.Read(0, sizeof header, &header) || !IsOurs(header)) return {};
        std::vector<Elf64_Shdr> sections;
        if (!file.Read(header.e_shoff, header.e_shnum, sections)) return {};
        const auto symbols = std::ranges::find(sections, SHT_SYMTAB, &Elf64_Shdr::sh_type);
        if (symbols == sections.end() || symbols->sh_entsize != sizeof(Elf64_Sym) ||
            symbols->sh_link >= sections.size())
            return {};
        const Elf64_Shdr& strings = sections[symbols->sh_link];
        std::vector<Elf64_Sym> entries;
        std::vector<char> names;
        if (strings.sh_type != SHT_STRTAB ||
            !file.Read(symbols->sh_offset, symbols->sh_size / sizeof(Elf64_Sym), entries) ||
            !file.Read(strings.sh_offset, strings.sh_size, names))
            return {};

        SymbolTable table;
        for (const Elf64_Sym& entry : entries) {
            if (ELF64_ST_TYPE(entry.st_info) != STT_FUNC || entry.st_shndx == SHN_UNDEF ||
                entry.st_name >= names.size())
                continue;
            const char* name = names.data() + entry.st_name;
            // The search is bounded by the section's end, since the last name may lack its zero.
            const auto* end =
                static_cast<const char*>(std::memchr(name, 0, names.size() - entry.st_name));
            if (end == nullptr || end == name) continue;
            // The name is kept as an offset because names_ may move as it grows. If "main" comes
            // first, at 0, the next name starts at 5.
            table.functions_.push_back({entry.st_value, entry.st_size, table.names_.size()});
            table.names_.append(name, end + 1);
        }
        std::ranges::stable_sort(table.functions_, {}, &SymbolTable::Function::start);
        return table;
    }
};

SymbolTable SymbolTable::Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return {};
    const std::streamoff length = stream.tellg();
    if (length < 0) return {};
    return SymbolTableReader::Load(
        {static_cast<std::uint64_t>(length),
         [&stream](std::uint64_t offset, std::uint64_t size, void* into) {
             stream.seekg(static_cast<std::streamoff>(offset));
             stream.read(static_cast<char*>(into), static_cast<std::streamsize>(size));
             // A short read leaves the stream failed, so Load gives up instead of using a
             // half-filled buffer.
             return stream.good();
         }});
}

SymbolTable SymbolTable::Parse(std::string_view file) {
    return SymbolTableReader::Load(
        {file.size(), [file](std::uint64_t offset, std::uint64_t size, void* into) {
             file.copy(static_cast<char*>(into), size, offset);
             return true;
         }});
}

std::string_view SymbolTable::NameAt(std::uint64_t address) const {
    // Only the last function that starts at or before the address is considered. One with start
    // 0x100 and size 0x20 holds 0x11F but not 0x120. Of several with the same start, the stable
    // sort makes it the last in the file.
    const auto after = std::ranges::upper_bound(functions_, address, {}, &Function::start);
    if (after == functions_.begin()) return {};
    const Function& function = *std::prev(after);
    // One that has no size is taken to hold only its first byte.
    if (address - function.start >= std::max<std::uint64_t>(function.size, 1)) return {};
    return names_.c_str() + function.name;
}
