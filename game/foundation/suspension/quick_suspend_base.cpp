/*
 * Passes on real changes only, so suspending twice calls OnSuspended once.
 */
#include "game/foundation/suspension/quick_suspend_base.h"

void QuickSuspendBase::SetSuspended(bool suspended) {
    if (isSuspended_ == suspended) return;
    // Set before the handler runs, so that isSuspended already gives the new state there.
    isSuspended_ = suspended;
    if (suspended) {
        OnSuspended();
    } else {
        OnUnsuspend();
    }
}
