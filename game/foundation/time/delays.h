#pragma once

#include <functional>

#include "platform/scene/behaviour.h"

// Actions for later. Unlike CallAfter, they are dropped when the behaviour's object is deactivated.
namespace ExtensionMethods {

/// In game time.
RoutineHandle Delay(const Ref<Behaviour>& behaviour, float seconds, std::function<void()> action);
RoutineHandle Delay1Frame(const Ref<Behaviour>& behaviour, std::function<void()> action);
RoutineHandle DelayEndOfFrame(const Ref<Behaviour>& behaviour, std::function<void()> action);

}  // namespace ExtensionMethods

namespace DelayedCallUtil {

/// Unlike RealSeconds, it does not wait at all for 0.
Routine WaitForRealSeconds(float seconds);

}  // namespace DelayedCallUtil
