#include "platform/core/call_stack.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <link.h>

#include "platform/core/symbol_table.h"

namespace {

constexpr std::string_view anonymous = "(anonymous namespace)";

/// Our program's own names, read when a call stack is first named rather than at each start.
const SymbolTable& ProgramSymbols() {
    static const SymbolTable symbols = SymbolTable::Read("/proc/self/exe");
    return symbols;
}

/// The name of the function that this call returns to, or "?".
std::string NameOf(void* call, const Dl_info& info, const link_map& file,
                   const SymbolTable& program) {
    // The program is the one file that the dynamic linker leaves unnamed. A return address may be
    // just past the end of its function, after a call that was not to return.
    if (file.l_name == nullptr || file.l_name[0] == '\0') {
        const std::string_view name =
            program.NameAt(reinterpret_cast<std::uintptr_t>(call) - file.l_addr - 1);
        if (!name.empty()) return Demangle(std::string(name).c_str());
    }
    return info.dli_sname ? Demangle(info.dli_sname) : "?";
}

}  // namespace

CallStack CallStack::Here() {
    CallStack stack;
    stack.count_ = backtrace(stack.calls_.data(), static_cast<int>(stack.calls_.size()));
    return stack;
}

std::string CallStack::ToString() const {
    return ToString(ProgramSymbols());
}

std::string CallStack::ToString(const SymbolTable& program) const {
    std::string text;
    for (int i = 1; i < count_; ++i) {
        Dl_info info{};
        link_map* file = nullptr;
        if (!dladdr1(calls_[i], &info, reinterpret_cast<void**>(&file), RTLD_DL_LINKMAP) ||
            file == nullptr)
            continue;
        const auto offset = static_cast<char*>(calls_[i]) - static_cast<char*>(info.dli_fbase);
        std::string name = NameOf(calls_[i], info, *file, program);
        // Functions of our own file scope, which only the program's own table names.
        for (auto at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous, at))
            name.replace(at, anonymous.size(), "{anonymous}");
        if (name.find("std::") < name.find_first_of("<(")) continue;
        // The same, where the name is too intricate to be made readable.
        if (name.starts_with("_ZSt") || name.starts_with("_ZNSt")) continue;
        text += fmt::format("{} +{:#x}\n", name.substr(0, name.find_first_of("<(")), offset);
    }
    return text;
}

std::string Demangle(const char* name) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : name;
}
