/*
 * Appends errors to whichever of two files is current, a choice kept in the preferences so that it
 * outlasts a restart.
 */
#include "game/save/errors/error_log.h"

#include "game/save/save_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace Tumo::Diagnostics {

void ErrorLog::AppendLine(const std::string& text) {
    Files::Append(FileWithRoom(), text + "\n");
}

std::filesystem::path ErrorLog::FileWithRoom() {
    const auto fileOf = [](bool first) {
        return SaveManager::GetSavePath() / (first ? "error1.log" : "error2.log");
    };
    const bool first = Preferences::GetString(currentKey, "first") == "first";
    // The size is checked before the append, so one last line may carry a file past the limit.
    if (!Files::Exists(fileOf(first)) || Files::Size(fileOf(first)) <= errorLogMaxSize)
        return fileOf(first);
    // Deleted before the switch is stored: if this throws, the next call tries again.
    Files::Delete(fileOf(!first));
    Preferences::SetString(currentKey, first ? "second" : "first");
    return fileOf(!first);
}

}  // namespace Tumo::Diagnostics
