/*
 * Opens a trap's padlock and closes it with a report. The trap needs its task from
 * InitializePadlock first; reopening it uses the same task, and so the same words and result. The
 * back button and the padlock's own unlocking both end in Exit, which starts the delayed closing.
 */
#include "game/locks/padlock/plate_lock_screen.h"

#include "game/level/hud/keyword_manager.h"
#include "game/locks/padlock/plate_lock.h"
#include "game/locks/padlock/plate_lock_template.h"
#include "game/save/curriculum/test_results.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace {
constexpr float celebrationSeconds = 3;
}

void PlateLockScreen::ActivatePadlock(const std::string& trapId) {
    const auto task = tasks_.find(trapId);
    if (task == tasks_.end()) {
        Log::Error("Attempted to activate padlock for trap, but no such task was initiated!");
        return;
    }
    currentTrapId_ = trapId;
    currentPadlock_ =
        Resources::LoadTemplate(plateLockPath).Instantiate(sceneObject())->Get<PlateLock>();
    currentPadlock_->sceneObject()->name = "Canvas_Padlock(Clone)";  // The console looks for it.
    currentPadlock_->padlockScreen = this;
    currentPadlock_->LoadPlateLockTask(task->second);
    KeywordManager::instance->FadeOutAll();
}

bool PlateLockScreen::CloseByBack() {
    if (!IsShowingPadlock()) return false;
    Exit();
    return true;
}

void PlateLockScreen::Exit() {
    // Pressing back during the celebration must not start a second closing.
    if (std::exchange(exiting_, true)) return;
    const auto result = tasks_.at(currentTrapId_).result;
    // Covers the latest opening alone, as each new padlock counts from zero.
    result->duration = currentPadlock_->duration();
    StartRoutine(DelayedDeactivate(result->solved ? celebrationSeconds : 0, result));
}

Routine PlateLockScreen::DelayedDeactivate(float delay, std::shared_ptr<PlateLockResult> result) {
    co_await Seconds(delay);
    currentPadlock_->sceneObject()->DestroyNow();
    KeywordManager::instance->FadeInAll();
    // Reset before the report, so that the callback finds the screen ready for another padlock.
    // The callback is taken out first and thus called once.
    exiting_ = false;
    if (const auto report = std::exchange(OnComplete, {})) report(*result);
}
