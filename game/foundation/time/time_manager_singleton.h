#pragma once

#include <string>

#include "platform/scene/behaviour.h"

/// Adds each real second to the play time of the child who is playing. It outlasts scene loads.
class TimeManagerSingleton final : public Behaviour {
public:
    static inline Ref<TimeManagerSingleton> instance;

    /// The current child's, as "hh:mm:ss". Whole days are left out.
    static std::string GetTotalPlaytimeAsString();

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(CountSeconds()); }
    Routine CountSeconds();
};
