/*
 * Appends one line to a log file in the persistent folder for each call.
 */
#include "game/save/profile_history.h"

#include "platform/calendar/date_time.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

// Inside this class the plain name Log means this method, so the handler below writes ::Log.
void ProfileHistory::Log(std::string_view what, std::string_view why) {
    try {
        Files::Append(GetFilePath(),
                      fmt::format("{} : {} - {}\n", what, why, DateTime::Now().ToString()));
    } catch (const FileError& error) {
        ::Log::Error("The profile history was not written. {}", error.what());
    }
}

std::filesystem::path ProfileHistory::GetFilePath() {
    return Folders::persistent() / "ProfileHistory.log";
}
