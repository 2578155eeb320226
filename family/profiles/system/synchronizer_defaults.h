#pragma once

#include <string>
#include <vector>

namespace Zevrin::Family::Synchronization::ZevrinFamilySynchronizerDefaults {

/// The framework's scenes, in which a return to the foreground starts no synchronization.
inline const std::vector<std::string> OnApplicationResumedBlacklist{
    "ZevrinFamilyIntro", "ZevrinFamilyGameMenu", "ZevrinFamilyQuickGameMenu",
    "ZevrinFamilyLaunchpad", "ZevrinFamilyLoginMenu"};

// For a game that cannot go on without its cloud copy. Each quits the app once it is answered.

void DisplayOutdatedClientDialog();
void DisplayMandatorySynchronizationFailedPopup();

}  // namespace Zevrin::Family::Synchronization::ZevrinFamilySynchronizerDefaults
