#pragma once

#include <memory>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/object.h"
#include "services/logs/log_appender.h"

namespace Quillnest::Diagnostics::Logs {

/// Hands every message of the log to its appenders, for as long as it lives. It can hold them back
/// until Initialize. Make it with std::make_shared.
class ApplicationLogger final : public Object {
public:
    struct Settings {
        bool defer = false;
        /// Whether the held messages wait one more frame, and so come after that frame's own.
        bool deferExtraFrame = true;
    };

    ApplicationLogger(std::vector<std::shared_ptr<ILogAppender>> logAppenders, Settings settings);

    void Initialize() { ProcessDeferredLogs().Forget(); }
    /// Stops listening.
    void Dispose();

private:
    Task<> ProcessDeferredLogs();
    void OnLogMessageReceived(const LogEntry& entry);

    Settings settings_;
    std::vector<std::shared_ptr<ILogAppender>> logAppenders_;
    std::vector<LogEntry> deferBuffer_;
    bool defer_;
};

}  // namespace Quillnest::Diagnostics::Logs
