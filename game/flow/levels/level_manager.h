#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class TutorialLevel;

/// The catalogue of the game's levels.
class LevelManager final : public Behaviour {
public:
    /// The last one that was created.
    static inline Ref<LevelManager> instance;

    /// In the order in which they are played.
    std::vector<Ref<TutorialLevel>> tutorialLevels;

private:
    void OnCreate() override { instance = this; }
};

/// Gives the scene the game's catalogue.
Ref<LevelManager> AddLevelManager();
