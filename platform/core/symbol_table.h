#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The functions named in a program's full symbol table, which the linker writes and only stripping
/// removes. Call stacks name our own calls from it, so the program need not export its every name
/// to the dynamic linker, which would then search them all at each start.
///
/// A file that is not a whole 64-bit ELF file of this machine, or has no such table, gives an empty
/// one: every offset and size in it is checked against the file's length.
class SymbolTable final {
public:
    SymbolTable() = default;

    /// The table of the file there; empty if it cannot be read.
    static SymbolTable Read(const std::filesystem::path& file);
    /// The table of the ELF file that these are the bytes of.
    static SymbolTable Parse(std::string_view file);

    /// The linker's (mangled) name of the function that holds this address, as it is in the file
    /// before it is loaded; empty if none does.
    std::string_view NameAt(std::uint64_t address) const;
    bool empty() const { return functions_.empty(); }

private:
    friend class SymbolTableReader;

    struct Function {
        std::uint64_t start;
        std::uint64_t size;
        std::size_t name;  // where in names_
    };

    std::vector<Function> functions_;  // by start
    std::string names_;                // each ends with a zero
};
