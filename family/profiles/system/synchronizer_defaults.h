#pragma once

namespace Zevrin::Family::Synchronization::ZevrinFamilySynchronizerDefaults {

// For a game that cannot go on without its cloud copy. Each quits the app once it is answered.

void DisplayOutdatedClientDialog();
void DisplayMandatorySynchronizationFailedPopup();

}  // namespace Zevrin::Family::Synchronization::ZevrinFamilySynchronizerDefaults
