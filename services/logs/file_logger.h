#pragma once

#include <filesystem>
#include <string>

#include "platform/calendar/date_time.h"
#include "services/logs/log_appender.h"

namespace Quillnest::Diagnostics::Logs {

/// Appends the log to a file. A file that has outgrown its limit becomes the one previous file, as
/// "debugger.log" becomes "debugger-prev.log". A record that cannot be written is dropped.
class FileLogger final : public ILogAppender {
public:
    struct Settings {
        std::filesystem::path filePath;
        /// In bytes. The last record may go beyond it.
        int maxSize = 1'048'576;
    };

    /// Throws ArgumentError for a path without an extension.
    explicit FileLogger(Settings settings);

    const std::filesystem::path& filePath() const { return settings_.filePath; }
    int maxSize() const { return settings_.maxSize; }

    void Log(const LogEntry& entry) override;

    static std::string ToStringUTC(DateTime time);

private:
    void Initialize();

    Settings settings_;
    std::filesystem::path filePreviousPath_;
    bool initialized_ = false;
};

}  // namespace Quillnest::Diagnostics::Logs
