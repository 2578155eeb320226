#pragma once

#include <string>
#include <vector>

#include "game/foundation/suspension/suspendable.h"
#include "platform/core/ref.h"

/// Stops and resumes groups of suspendable objects. Nearly all are in the default group.
///
/// Suspension is not counted: one Unsuspend resumes an object however often it was suspended. A
/// handler may register, unregister or destroy anything. What is destroyed leaves by itself.
class SuspensionManager {
public:
    using Keys = std::vector<std::string>;

    static constexpr const char* DEFAULT_KEY = "Game";

    /// An object that registers twice is listed twice.
    static void Register(Ref<ISuspendable> suspendable, const std::string& key = DEFAULT_KEY);
    static void Unregister(const Ref<ISuspendable>& suspendable,
                           const std::string& key = DEFAULT_KEY);

    static void Suspend(const std::string& key = DEFAULT_KEY) { SetSuspended({key}, true); }
    static void Unsuspend(const std::string& key = DEFAULT_KEY) { SetSuspended({key}, false); }
    /// Several groups, in this order.
    static void SetSuspended(const Keys& keys, bool suspended);

    static void SuspendAll() { SuspendAllExcept({}); }
    static void UnsuspendAll() { UnsuspendAllExcept({}); }
    static void SuspendAllExcept(const Keys& exceptions);
    static void UnsuspendAllExcept(const Keys& exceptions);

    /// Forgets every registration.
    static void Reset();
};
