/*
 * Keeps one counter alive across scenes, which adds to the current child's play time once a
 * second.
 */
#include "game/foundation/time/time_manager_singleton.h"

#include <limits>

#include <fmt/format.h>

#include "game/foundation/playing_child.h"

void TimeManagerSingleton::OnCreate() {
    // A later copy removes itself and leaves the instance alone, unless the earlier one is about
    // to be destroyed.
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
        // Asked anew each second, so the count follows a change of child.
        IPlayingChild& child = PlayingChild();
        if (!child.IsPlaying()) continue;
        // Stored, so it may be anything; at the largest it stays.
        if (const int seconds = child.playTime(); seconds < std::numeric_limits<int>::max())
            child.SetPlayTime(seconds + 1);
    }
}

std::string TimeManagerSingleton::GetTotalPlaytimeAsString() {
    const int seconds = PlayingChild().playTime();
    // 90061 seconds are 25 hours, 1 minute and 1 second, and give "01:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}
