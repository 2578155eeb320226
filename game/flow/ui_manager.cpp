#include "game/flow/ui_manager.h"

#include "game/foundation/scenes/transition_manager.h"

namespace {
constexpr float missionCompleteCloseSeconds = 1.33f;
}

void UIManager::ShowMap(bool transition, float closeDuration, float openDuration) {
    if (!transition) return ChangeProgressBarComposition(Location::Map);
    TransitionManager::instance->Close(closeDuration, [self = Ref<UIManager>(this), openDuration] {
        self->ChangeProgressBarComposition(Location::Map);
        TransitionManager::instance->Open(openDuration);
    });
}

void UIManager::ShowMissionCompleteScreen() {
    if (std::exchange(missionIsComplete_, true)) return;
    TransitionManager::instance->Close(missionCompleteCloseSeconds, [self = Ref<UIManager>(this)] {
        self->ChangeProgressBarComposition(Location::MissionCompleteScreen);
    });
}
