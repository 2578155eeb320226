/*
 * Runs actions later as routines of a behaviour; the three delays differ only in what they wait
 * for.
 */
#include "game/foundation/time/delays.h"

namespace ExtensionMethods {
namespace {

// Both parameters are taken by value, so they live in the routine's own frame while it waits.
// References could outlive what they refer to.
Routine After(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

RoutineHandle Delay(const Ref<Behaviour>& behaviour, float seconds, std::function<void()> action) {
    return behaviour->StartRoutine(After(Seconds(seconds), std::move(action)));
}

RoutineHandle Delay1Frame(const Ref<Behaviour>& behaviour, std::function<void()> action) {
    return behaviour->StartRoutine(After(NextFrame(), std::move(action)));
}

RoutineHandle DelayEndOfFrame(const Ref<Behaviour>& behaviour, std::function<void()> action) {
    return behaviour->StartRoutine(After(EndOfFrame(), std::move(action)));
}

}  // namespace ExtensionMethods

Routine DelayedCallUtil::WaitForRealSeconds(float seconds) {
    // Zero or less ends the routine without waiting.
    if (seconds > 0) co_await RealSeconds(seconds);
}
