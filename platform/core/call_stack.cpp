#include "platform/core/call_stack.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

CallStack CallStack::Here() {
    CallStack stack;
    stack.count_ = backtrace(stack.calls_.data(), static_cast<int>(stack.calls_.size()));
    return stack;
}

std::string CallStack::ToString() const {
    std::string text;
    for (int i = 1; i < count_; ++i) {
        Dl_info info{};
        if (!dladdr(calls_[i], &info)) continue;
        const auto offset = static_cast<char*>(calls_[i]) - static_cast<char*>(info.dli_fbase);
        const std::string name = info.dli_sname ? Demangle(info.dli_sname) : "?";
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
