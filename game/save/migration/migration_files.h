#pragma once

#include <string>
#include <string_view>

#include "game/save/profile_fwd.h"

// How the migration writes. A failure throws, and so ends the migration before the profile is
// stamped as up to date: the next launch then tries again.

void SaveMigrated(Profile& profile);

/// Whether a profile can take this id without replacing another one's file.
bool IsFileIdFree(std::string_view fileId);

/// Saves it under a free id, with its play time, and only then deletes the old file. If it is the
/// current one, that follows it to the new id.
void MoveMigrated(Profile& profile, const std::string& newId, std::string_view reason);
