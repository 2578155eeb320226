#pragma once

#include "platform/core/log.h"

namespace Quillnest::Diagnostics::Logs {

/// Somewhere that the log is copied to.
class ILogAppender {
public:
    virtual ~ILogAppender() = default;

    virtual void Log(const LogEntry& entry) = 0;
};

}  // namespace Quillnest::Diagnostics::Logs
