#include "game/locks/lock_manager.h"

#include <algorithm>

#include "game/foundation/ids.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/locks/test.h"

namespace {
constexpr int idLength = 5;
}

bool LockManager::isLockShowing() {
    return false;
}

std::string LockManager::GetUniqueTestId() {
    std::string id;
    do id = RandomIdGenerator::GetBase62(idLength);
    while (std::ranges::count(trapIds_, id) > 0);
    return trapIds_.emplace_back(std::move(id));
}

void LockManager::StartTest(Test& test, TestCallback) {
    if (TransitionManager::instance->IsActive() || isLockShowing()) return;
    const TestType type = test.GetTestType();
    if (type == TestType::Bubble) return;
    SuspensionManager::Suspend();
    onLockShown.Raise(type);
}

void LockManager::HideTest(TestType type) {
    if (type != TestType::Bubble) SuspensionManager::Unsuspend();
    onLockHidden.Raise(type);
}
