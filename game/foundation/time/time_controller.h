#pragma once

#include <functional>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

/// A scene's real time, which goes on while the game's stands still. It also brings the counter of
/// play time into being.
class TimeController final : public Behaviour {
public:
    static inline Ref<TimeController> instance;

    Template timeManagerSingletonTemplate;

    static float GetDeltaRealTime() { return Time::unscaledDeltaTime(); }
    /// Calls after a delay in real time, unless the caller is gone by then; at once without delay.
    static void InvokeRealTime(const Ref<Object>& caller, std::function<void()> call, float delay);

private:
    void OnCreate() override;
};
