/*
 * Loads a library when constructed but throws only when a function is looked up, so an object can
 * exist for a library that failed to load.
 */
#include "platform/runtime/shared_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/core/error.h"

SharedLibrary::SharedLibrary(std::string soname)
    : soname_(std::move(soname)), handle_(dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    // Read at once, since a later dl call may replace the message.
    if (!handle_) failure_ = dlerror();
}

SharedLibrary::Symbol SharedLibrary::Find(const char* name) const {
    if (!handle_) {
        throw Error(fmt::format("The library {} cannot be loaded: {}", soname_, failure_));
    }
    void* address = dlsym(handle_, name);
    if (!address) throw Error(fmt::format("The library {} has no function {}", soname_, name));
    return Symbol(address);
}
