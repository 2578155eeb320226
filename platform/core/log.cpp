#include "platform/core/log.h"

#include <cstdio>

#include "platform/core/error.h"

namespace {

// A handler that logs about every message would otherwise never finish.
constexpr int deepestNesting = 4;
int nesting = 0;

void Announce(const LogEntry& entry) {
    if (nesting == deepestNesting) return;
    ++nesting;
    try {
        Log::onMessage.Raise(entry);
    } catch (...) {
        fmt::print(stderr, "A log handler failed: {}\n",
                   Errors::Describe(std::current_exception()));
    }
    --nesting;
}

}  // namespace

void Log::Write(LogKind kind, std::string_view text) {
    const bool serious = kind != LogKind::Log && kind != LogKind::Warning;
    Announce({std::string(text), serious ? CallStack::Here().ToString() : "", kind});
}

void Log::Assert(bool condition, std::string_view text) {
    if (!condition) Write(LogKind::Assert, text);
}

void Log::Exception(const std::exception_ptr& error) {
    const auto* ours = Errors::As<::Error>(error);
    const CallStack stack = ours ? ours->callStack() : CallStack::Here();
    Announce({Errors::Describe(error), stack.ToString(), LogKind::Exception});
}
