#pragma once

#include <string>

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
};

}  // namespace Tumo::Diagnostics
