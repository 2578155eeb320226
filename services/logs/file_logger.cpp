#include "services/logs/file_logger.h"

#include "platform/core/enum_names.h"
#include "platform/storage/files.h"

namespace Quillnest::Diagnostics::Logs {
namespace {

std::string RecordOf(const LogEntry& entry) {
    const bool withStack = entry.kind >= LogKind::Log && !entry.stackTrace.empty();
    return fmt::format("[{}] {}: {}{}\n\n", FileLogger::ToStringUTC(DateTime::UtcNow()),
                       EnumName(entry.kind), entry.text,
                       withStack ? "\nStackTrace: " + entry.stackTrace : "");
}

}  // namespace

FileLogger::FileLogger(Settings settings) : settings_(std::move(settings)) {
    const std::string extension = filePath().extension();
    if (extension.size() < 2) throw ArgumentError("file path must contain an extension");
    filePreviousPath_ =
        filePath().parent_path() / (filePath().stem().string() + "-prev" + extension);
}

void FileLogger::Initialize() {
    if (std::exchange(initialized_, true)) return;
    const auto folder = std::filesystem::absolute(filePath()).parent_path();
    Files::CreateFolder(folder);
    ::Log::Info("Initialize filelogger in : {}", folder.string());
}

void FileLogger::Log(const LogEntry& entry) try {
    Initialize();
    if (Files::Exists(filePath()) && Files::Size(filePath()) > maxSize())
        Files::Move(filePath(), filePreviousPath_);
    Files::Append(filePath(), RecordOf(entry));
} catch (const std::exception&) {
    // Logging the failure would only lead back here.
}

std::string FileLogger::ToStringUTC(DateTime time) {
    return time.ToUtc().Format("yyyy-MM-ddTHH:mm:ss.FFF") + 'Z';
}

}  // namespace Quillnest::Diagnostics::Logs
