#pragma once

#include <string>

#include "game/foundation/scenes/transition_manager.h"
#include "platform/scene/scenes.h"

/// For a button that leads to another scene: behind the curtain, if there is one.
class GoToScene final : public Behaviour {
public:
    std::string sceneName;

    void Go() {
        const auto load = [name = sceneName] { Scenes::Load(name); };
        TransitionManager::instance ? void(TransitionManager::instance->Close(1, load)) : load();
    }
};
