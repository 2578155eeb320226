/*
 * Sets up the scene's controller and makes calls after a real delay.
 */
#include "game/foundation/time/time_controller.h"

void TimeController::OnCreate() {
    instance = this;
    if (timeManagerSingletonTemplate) timeManagerSingletonTemplate.Instantiate();
}

void TimeController::InvokeRealTime(const Ref<Object>& caller, std::function<void()> call,
                                    float delay) {
    // For zero or less the call runs before this function returns.
    if (delay > 0) {
        CallAfterRealTime(caller, delay, std::move(call));
    } else {
        call();
    }
}
