#include "game/foundation/time/time_manager_singleton.h"

#include <limits>

#include <fmt/format.h>

#include "game/save/profile.h"
#include "game/save/save_manager.h"

void TimeManagerSingleton::OnCreate() {
    if (instance && !instance->sceneObject()->isDoomed()) {
        sceneObject()->Destroy();
        return;
    }
    instance = this;
    sceneObject()->KeepAcrossLoads();
}

Routine TimeManagerSingleton::CountSeconds() {
    for (;;) {
        co_await RealSeconds(1);
        if (!SaveManager::ProfileLoaded()) continue;
        const auto profile = SaveManager::currentProfile();
        // Stored, so it may be anything; at the largest it stays.
        if (const int seconds = profile->playTime(); seconds < std::numeric_limits<int>::max())
            profile->SetPlayTime(seconds + 1);
    }
}

std::string TimeManagerSingleton::GetTotalPlaytimeAsString() {
    const int seconds = SaveManager::currentProfile()->playTime();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}
