#include "services/logs/application_logger.h"

namespace Quillnest::Diagnostics::Logs {

ApplicationLogger::ApplicationLogger(std::vector<std::shared_ptr<ILogAppender>> logAppenders,
                                     Settings settings)
    : settings_(settings), logAppenders_(std::move(logAppenders)), defer_(settings.defer) {
    Log::onMessage.Subscribe(this, &ApplicationLogger::OnLogMessageReceived);
}

void ApplicationLogger::Dispose() {
    Log::onMessage.Unsubscribe(this);
}

Task<> ApplicationLogger::ProcessDeferredLogs() {
    if (!std::exchange(defer_, false)) co_return;
    if (settings_.deferExtraFrame) co_await NextFrame();
    for (const LogEntry& entry : std::exchange(deferBuffer_, {})) OnLogMessageReceived(entry);
}

void ApplicationLogger::OnLogMessageReceived(const LogEntry& entry) {
    if (defer_) return deferBuffer_.push_back(entry);
    for (const auto& appender : logAppenders_) appender->Log(entry);
}

}  // namespace Quillnest::Diagnostics::Logs
