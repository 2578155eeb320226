/*
 * Writes migrated profiles so that a failed save throws before anything old is deleted.
 */
#include "game/save/migration/migration_files.h"

#include <utility>

#include "game/save/save_manager.h"
#include "platform/core/error.h"

void SaveMigrated(Profile& profile) {
    if (!profile.Save()) throw Error("The migration could not save the profile " + profile.fileId);
}

bool IsFileIdFree(std::string_view fileId) {
    return Profile::IsValidFileId(fileId) && !Profile::ProfileExsists(fileId);
}

void MoveMigrated(Profile& profile, const std::string& newId, std::string_view reason) {
    // The play time lies in a preference named after the file id, so it is read before the id
    // changes and stored again under the new one.
    const int playTime = profile.playTime();
    const std::string oldId = std::exchange(profile.fileId, newId);
    profile.SetPlayTime(playTime);
    SaveMigrated(profile);
    SaveManager::DeleteProfile(oldId, reason);
    if (SaveManager::ProfileLoaded() && SaveManager::currentProfile()->fileId == oldId) {
        SaveManager::currentProfile()->fileId = newId;
    }
}
