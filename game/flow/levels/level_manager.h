#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"

class TutorialLevel;
struct Level;

struct LevelCollection {
    std::vector<std::shared_ptr<Level>> levels;
};

/// The game's levels as missions need them: by world, with the bosses and the tutorial apart.
class LevelManager final : public Behaviour {
public:
    /// The last one that was created.
    static inline Ref<LevelManager> instance;

    /// Null for a chapter without a boss.
    std::shared_ptr<Level> bossChapter1, bossChapter2, bossChapter3;
    /// By World; those of space are the bonus levels.
    std::array<LevelCollection, 4> levelCollections;
    /// In the order in which they are played.
    std::vector<Ref<TutorialLevel>> tutorialLevels;

    bool IsBossLevel(const std::shared_ptr<Level>& level) const;
    /// These two count chapters from 1, and log any that the book does not have.
    std::shared_ptr<Level> GetBossLevel(int chapter) const;
    bool DoesBossMissionExsist(int chapter) const { return GetBossLevel(chapter) != nullptr; }

    /// These two log an error and give null if there is none.
    std::shared_ptr<Level> GetLevelByBuildOrderIndex(int buildOrderIndex,
                                                     bool includeTutorial) const;
    std::shared_ptr<Level> GetLevelByName(std::string_view name) const;

    /// Whether the escape scene is among the loaded ones.
    static bool GetIsMainMenuLoaded();

private:
    void OnCreate() override { instance = this; }
};

/// Gives the scene a manager of the catalogue's levels.
Ref<LevelManager> AddLevelManager();
