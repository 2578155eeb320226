#include "game/locks/progression/progression.h"

#include "platform/core/static.h"

namespace Tumo::Progression {

TestType Progression::GetNextTestType() {
    static Static<TestType> next;
    return *next = *next == TestType::PlateLock ? TestType::SpinnerLock : TestType::PlateLock;
}

}  // namespace Tumo::Progression
