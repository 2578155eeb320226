#include "game/level/verozero/help_monitor.h"

#include "game/flow/hints/helping_hand_manager.h"
#include "game/level/verozero/verozero.h"
#include "platform/core/time.h"

void HelpMonitor::OnStart() {
    SetHelperParameters();
    StartRoutine(Monitor());
}

Routine HelpMonitor::Monitor() {
    for (;;) {
        if (RequiresHelp() && Time::realTime() > previousHelpTime + helpCooldownTime) {
            AskForHelp();
            previousHelpTime = Time::realTime();
        }
        co_await RealSeconds(1);
    }
}

void DoraCageMonitor::SetHelperParameters() {
    helpCooldownTime = 15;
    previousHelpTime = Time::realTime() + 1;
}

bool DoraCageMonitor::RequiresHelp() const {
    return dora && dora->GetIsTrapped();
}

void DoraCageMonitor::AskForHelp() {
    if (HelpingHandManager_2::instance && cage) HelpingHandManager_2::instance->TapDorasCage(cage);
}
