#include "game/locks/lock_manager.h"

#include <algorithm>

#include "game/flow/interface/mission_complete_screen.h"
#include "game/flow/ui_manager.h"
#include "game/foundation/ids.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/locks/padlock/plate_lock_screen.h"
#include "game/locks/spinner/spinner_lock.h"
#include "game/locks/test.h"
#include "game/locks/writing/ui_writing_lock.h"
#include "game/rewards/cards/reward_ui.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"

namespace {

constexpr int idLength = 5;

bool IsScreenTaken() {
    return MissionCompleteScreen::isShowing() || TransitionManager::instance->IsActive() ||
           RewardUI::isShowing() || LockManager::isLockShowing();
}

void ShowPadlockScreen(const Test& test, TestCallback onComplete) {
    const auto screen = PlateLockScreen::instance;
    screen->OnComplete = std::move(onComplete);
    screen->InitializePadlock(test.GetTestId());
    UIManager::Instance->ShowLockScreen([&] { screen->ActivatePadlock(test.GetTestId()); },
                                        test.GetSeed());
}

void ShowSpinnerLockScreen(const Test& test, TestCallback onComplete) {
    UIManager::Instance->ShowLockScreen(
        [&] { SpinnerLock::Show(test.GetTestId(), std::move(onComplete)); }, test.GetSeed());
}

void ShowWriteLockScreen(const Test& test, TestCallback onComplete) {
    const std::string text =
        SaveManager::currentProfile()->curriculum.writingLockProgress.GetStringRelevantToDifficulty(
            test.GetVowel());
    UIManager::Instance->ShowLockScreen(
        [&] { UIWritingLock::instance->Show(text, test.GetTestId(), std::move(onComplete)); });
}

}  // namespace

bool LockManager::isLockShowing() {
    return UIWritingLock::isShowing() || SpinnerLock::isShowing() ||
           (PlateLockScreen::instance && PlateLockScreen::instance->IsShowingPadlock());
}

std::string LockManager::GetUniqueTestId() {
    std::string id;
    do id = RandomIdGenerator::GetBase62(idLength);
    while (std::ranges::count(trapIds_, id) > 0);
    return trapIds_.emplace_back(std::move(id));
}

void LockManager::StartTest(Test& test, TestCallback onComplete) {
    if (IsScreenTaken()) return;
    const TestType type = test.GetTestType();
    switch (type) {
        case TestType::PlateLock: ShowPadlockScreen(test, std::move(onComplete)); break;
        case TestType::SpinnerLock: ShowSpinnerLockScreen(test, std::move(onComplete)); break;
        case TestType::WritingLock: ShowWriteLockScreen(test, std::move(onComplete)); break;
        default: return;
    }
    SuspensionManager::Suspend();
    onLockShown.Raise(type);
}

void LockManager::HideTest(TestType type) {
    if (type != TestType::Bubble) {
        UIManager::Instance->HideLockScreen();
        SuspensionManager::Unsuspend();
    }
    onLockHidden.Raise(type);
}
