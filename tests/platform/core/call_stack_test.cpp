/*
 * Checks how a call stack becomes text and how the symbol table behind it reads ELF data.
 * Demo::Wave captures the stack and names it from the table it is given, or without one when the
 * pointer is null, while Greet calls it from an unnamed namespace so that two known frames lie one
 * above the other. SmallProgram is a tiny ELF image whose raw bytes go to SymbolTable::Parse and
 * SymbolTable::Read, whole, cut short or with one field spoiled. The same image less its last byte
 * serves the last test as a table without names.
 */
#include "platform/core/call_stack.h"

#include <climits>
#include <cstddef>
#include <fstream>
#include <functional>

#include <dlfcn.h>
#include <elf.h>
#include <gmock/gmock.h>

#include "platform/core/symbol_table.h"
#include "tests/harness/temporary_folder.h"

namespace Demo {

/// A call stack named from this table, or from the program's own.
[[gnu::noinline, clang::disable_tail_calls]] void Wave(const SymbolTable* program,
                                                       std::string& text) {
    // Neither inlining nor a tail call may remove Wave or Greet from the stack, or the lines that
    // the tests expect would be missing.
    const CallStack stack = CallStack::Here();
    text = program ? stack.ToString(*program) : stack.ToString();
}

}  // namespace Demo

namespace {

// Being local to this file, it has no exported symbol either, and its name is expected to begin
// with {anonymous}.
[[gnu::noinline, clang::disable_tail_calls]] std::string Greet(const SymbolTable* program) {
    std::string text;
    Demo::Wave(program, text);
    return text;
}

/// An ELF file whose table holds the function Demo::Paint() from 0x1000 to 0x1040, and an object.
struct SmallProgram {
    // The struct is the file itself, so the header must stay first. It takes 64 bytes, the symbols
    // 72, the names 24 and the sections 192, which leaves no padding in the 352.
    Elf64_Ehdr header{};
    std::array<Elf64_Sym, 3> symbols{};
    // The function's name starts at offset 1 and ends with the zero byte at 17, so "cups" starts
    // at 18. The symbols below refer to these offsets.
    std::array<char, 24> names{"\0_ZN4Demo5PaintEv\0cups"};
    std::array<Elf64_Shdr, 3> sections{};

    SmallProgram() {
        std::copy_n(ELFMAG, SELFMAG, header.e_ident);
        header.e_ident[EI_CLASS] = ELFCLASS64;
        header.e_ident[EI_DATA] = ELFDATA2LSB;
        header.e_shoff = offsetof(SmallProgram, sections);
        header.e_shentsize = sizeof(Elf64_Shdr);
        header.e_shnum = sections.size();
        symbols[1] = {1, ELF64_ST_INFO(STB_GLOBAL, STT_FUNC), 0, 1, 0x1000, 0x40};
        symbols[2] = {18, ELF64_ST_INFO(STB_GLOBAL, STT_OBJECT), 0, 2, 0x2000, 0x10};
        // Section 0 stays zeroed, as ELF reserves it. The link of 2 points the symbols to the
        // section that holds their names.
        sections[1] = {.sh_type = SHT_SYMTAB,
                       .sh_offset = offsetof(SmallProgram, symbols),
                       .sh_size = sizeof symbols,
                       .sh_link = 2,
                       .sh_entsize = sizeof(Elf64_Sym)};
        sections[2] = {.sh_type = SHT_STRTAB,
                       .sh_offset = offsetof(SmallProgram, names),
                       .sh_size = sizeof names};
    }

    std::string Bytes() const { return {reinterpret_cast<const char*>(this), sizeof *this}; }
};

TEST(SymbolTable, NamesTheFunctionsThatHoldAnAddress) {
    // The struct is copied in the machine's own byte order, while its header declares
    // little-endian.
    static_assert(std::endian::native == std::endian::little);
    const SymbolTable table = SymbolTable::Parse(SmallProgram().Bytes());
    EXPECT_EQ(table.NameAt(0x1000), "_ZN4Demo5PaintEv");
    EXPECT_EQ(table.NameAt(0x103f), "_ZN4Demo5PaintEv");
    // These lie just before the function, just past its 0x40 bytes, on the object, which is no
    // function, and at both ends of the address range.
    for (std::uint64_t elsewhere : {0ul, 0xffful, 0x1040ul, 0x2000ul, ULONG_MAX})
        EXPECT_EQ(table.NameAt(elsewhere), "") << elsewhere;
}

TEST(SymbolTable, IsEmptyForAFileThatIsCutShortOrWrong) {
    const std::string whole = SmallProgram().Bytes();
    // The section headers come last, so even a cut of one byte leaves them incomplete.
    for (std::size_t length = 0; length < whole.size(); length++)
        EXPECT_TRUE(SymbolTable::Parse(whole.substr(0, length)).empty()) << length;

    // Each entry spoils one field. ULONG_MAX - 8 wraps round to a small number once a size is
    // added, so a check of the bare sum would let it pass. The name offset 24 is the first past
    // the names, and a size of 8 ends inside the name, before its zero byte.
    const std::vector<std::pair<std::string, std::function<void(SmallProgram&)>>> faults{
        {"32-bit", [](auto& file) { file.header.e_ident[EI_CLASS] = ELFCLASS32; }},
        {"too many sections", [](auto& file) { file.header.e_shnum = 0xffff; }},
        {"sections off the end", [](auto& file) { file.header.e_shoff = ULONG_MAX - 8; }},
        {"symbols off the end", [](auto& file) { file.sections[1].sh_offset = ULONG_MAX - 8; }},
        {"too many symbols", [](auto& file) { file.sections[1].sh_size = ULONG_MAX / 2; }},
        {"odd entries", [](auto& file) { file.sections[1].sh_entsize = 16; }},
        {"no such names", [](auto& file) { file.sections[1].sh_link = 9; }},
        {"names that are symbols", [](auto& file) { file.sections[1].sh_link = 1; }},
        {"names off the end", [](auto& file) { file.sections[2].sh_size = 1000; }},
        {"a name past the names", [](auto& file) { file.symbols[1].st_name = 24; }},
        {"an unfinished name", [](auto& file) { file.sections[2].sh_size = 8; }},
    };
    for (const auto& [fault, make] : faults) {
        SmallProgram file;
        make(file);
        EXPECT_EQ(SymbolTable::Parse(file.Bytes()).NameAt(0x1000), "") << fault;
    }
}

TEST(SymbolTable, IsReadFromAFileWhenItIsWhole) {
    const TemporaryFolder folder;
    const auto path = folder.path() / "program";
    const std::string whole = SmallProgram().Bytes();
    for (const std::size_t length : {0ul, 100ul, whole.size() - 1, whole.size()}) {
        // The temporary stream truncates the old file and closes at the end of this statement, so
        // Read sees just these bytes.
        std::ofstream(path, std::ios::binary) << whole.substr(0, length);
        EXPECT_EQ(SymbolTable::Read(path).NameAt(0x1000),
                  length == whole.size() ? "_ZN4Demo5PaintEv" : "")
            << length;
    }
    EXPECT_TRUE(SymbolTable::Read(folder.path() / "missing").empty());
}

TEST(CallStack, NamesOurFunctionsThatTheProgramDoesNotExport) {
    Dl_info info{};
    ASSERT_TRUE(dladdr(reinterpret_cast<void*>(&Demo::Wave), &info));
    // The dynamic symbols offer no name for Wave, so the name in the text below has to come from
    // another source.
    EXPECT_EQ(info.dli_sname, nullptr);
    // The sanitizers put a frame of their own on top.
    EXPECT_THAT(Greet(nullptr),
                testing::ContainsRegex("^(CallStack::Here \\+0x[0-9a-f]+\n)?"
                                       "Demo::Wave \\+0x[0-9a-f]+\n"
                                       "\\{anonymous\\}::Greet[^\n]* \\+0x[0-9a-f]+\n"));
}

TEST(CallStack, LeavesOurFunctionsUnnamedWithoutTheTable) {
    std::string cut = SmallProgram().Bytes();
    cut.pop_back();
    const SymbolTable none = SymbolTable::Parse(cut);
    const std::string text = Greet(&none);
    EXPECT_THAT(text, testing::ContainsRegex("^(\\? \\+0x[0-9a-f]+\n){2}"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("Wave")));
}

}  // namespace
