/*
 * Gives an obstacle's puzzle its id, seed and type, and keeps them until the next InitTest.
 */
#include "game/locks/test.h"

#include "game/locks/lock_manager.h"
#include "game/locks/progression/progression.h"
#include "platform/core/random.h"

namespace {
constexpr int seedLimit = 99999;
}

void Test::InitTest(TestType overrideType) {
    // Has to come first, because it clears hasTestType.
    InitTest();
    currentTestType = overrideType;
    hasTestType = true;
}

void Test::InitTest() {
    testId = LockManager::instance->GetUniqueTestId();
    randomSeed = Random::Range(-seedLimit, seedLimit);
    hasTestType = false;
}

TestType Test::GetTestType() {
    // Reads the flag and sets it in one go, so repeated calls don't ask for another type.
    if (!std::exchange(hasTestType, true))
        currentTestType = Tumo::Progression::Progression::GetNextTestType();
    return currentTestType;
}

void Test::Show() {
    InitTest();
    LockManager::instance->StartTest(*this, [self = Ref<Test>(this)](const ITestResult&) {
        if (self) LockManager::instance->HideTest(self->currentTestType);
    });
}
