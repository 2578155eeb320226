#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/call_stack.h"
#include "platform/core/color.h"
#include "platform/core/log.h"

namespace Tumo::Diagnostics {

/// One message of the log, with what was going on when it was written.
struct Log {
    std::string message;
    std::string stackTrace;
    LogKind type = LogKind::Log;
    std::string occuredInVersion;
    /// The current child's file id, or "N/A".
    std::string profileID;
    std::string device;
    std::string scene;
    std::string lookingAt;
    std::int64_t frame = -1;
    std::string osVersion;
    std::string remainingStorage;
    /// For a message that came without a stack trace. Naming the calls is slow, and is left until
    /// somebody looks.
    std::optional<CallStack> callStack;

    std::string DescribeStack() const { return callStack ? callStack->ToString() : stackTrace; }
};

/// What consoles show a message in.
inline Color LogTypeColor(LogKind type) {
    if (type == LogKind::Error || type == LogKind::Exception) return {1, 0, 0};
    return type == LogKind::Warning ? Color{1, 0.92f, 0.016f} : Color::white;
}

}  // namespace Tumo::Diagnostics
