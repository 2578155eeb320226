/*
 * Polls once a real second whether help is needed, and asks for it when the cooldown has passed
 * since the last time; subclasses supply the condition, the timing and the hint.
 */
#include "game/level/verozero/help_monitor.h"

#include "game/foundation/ui/hints.h"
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
    // Lying a second ahead, this puts the first hint more than 16 seconds after the start.
    previousHelpTime = Time::realTime() + 1;
}

bool DoraCageMonitor::RequiresHelp() const {
    return dora && dora->GetIsTrapped();
}

void DoraCageMonitor::AskForHelp() {
    const auto hand = SceneObject::FindAny<ITutorialHand>(Inactive::Include);
    if (hand && cage) hand->TapDorasCage(cage);
}
