#include "platform/core/log.h"

#include <cstdio>

#include "platform/core/error.h"
#include "platform/core/log_origin.h"

namespace {

// A handler that logs about every message would otherwise never finish.
constexpr int deepestNesting = 4;
int nesting = 0;
CallStack origin;

void Announce(const LogEntry& entry, const CallStack& stack) {
    if (nesting == deepestNesting) return;
    ++nesting;
    const CallStack outer = std::exchange(origin, stack);
    try {
        Log::onMessage.Raise(entry);
    } catch (...) {
        fmt::print(stderr, "A log handler failed: {}\n",
                   Errors::Describe(std::current_exception()));
    }
    origin = outer;
    --nesting;
}

}  // namespace

CallStack LogOrigin() {
    return origin;
}

void Log::Write(LogKind kind, std::string_view text) {
    const bool serious = kind != LogKind::Log && kind != LogKind::Warning;
    const CallStack stack = CallStack::Here();
    Announce({std::string(text), serious ? stack.ToString() : "", kind}, stack);
}

void Log::Assert(bool condition, std::string_view text) {
    if (!condition) Write(LogKind::Assert, text);
}

void Log::Exception(const std::exception_ptr& error) {
    const auto* ours = Errors::As<::Error>(error);
    const CallStack stack = ours ? ours->callStack() : CallStack::Here();
    Announce({Errors::Describe(error), stack.ToString(), LogKind::Exception}, stack);
}
