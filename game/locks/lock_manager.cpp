/*
 * Opens the puzzle screen that fits a test and pauses the game around it. StartTest refuses while
 * something else covers the screen, hands the callback to one of three screens, then suspends the
 * game and announces the lock. The game stays suspended until HideTest is called, so each lock
 * that was shown needs one such call.
 */
#include "game/locks/lock_manager.h"

#include <algorithm>

#include "game/foundation/ids.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/foundation/ui/place_interface.h"
#include "game/locks/padlock/plate_lock_screen.h"
#include "game/locks/spinner/spinner_lock.h"
#include "game/locks/test.h"
#include "game/locks/writing/ui_writing_lock.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"

namespace {

constexpr int idLength = 5;

Ref<IPlaceInterface> Interface() {
    return SceneObject::FindAny<IPlaceInterface>();
}

bool IsScreenTaken() {
    const auto ui = Interface();
    return (ui && ui->IsOverlaid()) || TransitionManager::instance->IsActive() ||
           LockManager::isLockShowing();
}

void ShowPadlockScreen(const Test& test, TestCallback onComplete) {
    const auto screen = PlateLockScreen::instance;
    screen->OnComplete = std::move(onComplete);
    screen->InitializePadlock(test.GetTestId());
    Interface()->ShowLockScreen([&] { screen->ActivatePadlock(test.GetTestId()); }, test.GetSeed());
}

void ShowSpinnerLockScreen(const Test& test, TestCallback onComplete) {
    // The lambda captures by reference, the callback included, so it has to run before
    // ShowLockScreen returns.
    Interface()->ShowLockScreen([&] { SpinnerLock::Show(test.GetTestId(), std::move(onComplete)); },
                                test.GetSeed());
}

void ShowWriteLockScreen(const Test& test, TestCallback onComplete) {
    // What is to be written depends on the child's progress with the test's vowel, not on the
    // vowel alone.
    const std::string text =
        SaveManager::currentProfile()->curriculum.writingLockProgress.GetStringRelevantToDifficulty(
            test.GetVowel());
    Interface()->ShowLockScreen(
        [&] { UIWritingLock::instance->Show(text, test.GetTestId(), std::move(onComplete)); });
}

}  // namespace

bool LockManager::isLockShowing() {
    return UIWritingLock::isShowing() || SpinnerLock::isShowing() ||
           (PlateLockScreen::instance && PlateLockScreen::instance->IsShowingPadlock());
}

std::string LockManager::GetUniqueTestId() {
    std::string id;
    // Draws again until the id is new to this manager, then records it. Five characters out of 62
    // give 916,132,832 ids, so a second draw is rare.
    do id = RandomIdGenerator::GetBase62(idLength);
    while (std::ranges::count(trapIds_, id) > 0);
    return trapIds_.emplace_back(std::move(id));
}

void LockManager::StartTest(Test& test, TestCallback onComplete) {
    // The callback is dropped uncalled here, so a caller must not wait for it.
    if (IsScreenTaken()) return;
    const TestType type = test.GetTestType();
    switch (type) {
        case TestType::PlateLock: ShowPadlockScreen(test, std::move(onComplete)); break;
        case TestType::SpinnerLock: ShowSpinnerLockScreen(test, std::move(onComplete)); break;
        case TestType::WritingLock: ShowWriteLockScreen(test, std::move(onComplete)); break;
        // Other types have no screen here, and must return before the game is suspended.
        default: return;
    }
    SuspensionManager::Suspend();
    onLockShown.Raise(type);
}

void LockManager::HideTest(TestType type) {
    // StartTest never suspends for a Bubble, so resuming here would have no matching Suspend. Its
    // listeners are still told.
    if (type != TestType::Bubble) {
        Interface()->HideLockScreen();
        SuspensionManager::Unsuspend();
    }
    onLockHidden.Raise(type);
}
