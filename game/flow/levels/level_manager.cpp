/*
 * Sorts the catalogue's levels into worlds, bosses and tutorial steps, and looks them up for
 * missions. AddLevelManager fills a manager in one pass over the catalogue and adds the tutorial
 * last, since its steps are spread over all the tutorial scenes found. The lookups then search
 * only what the manager holds, not the catalogue.
 */
#include "game/flow/levels/level_manager.h"

#include <fmt/format.h>

#include "game/flow/levels/language_data.h"
#include "game/flow/levels/level_catalogue.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/level/builder/tutorial_level.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

namespace {

/// With fewer scenes than steps, neighbouring steps share one.
void AddTutorial(LevelManager& manager, const std::vector<std::shared_ptr<Level>>& scenes) {
    const std::size_t steps = Globals::gameConstants().tutorialLevelCount;
    for (std::size_t step = 0; step < steps; step++) {
        // Spreads the steps evenly. With 2 scenes and 5 steps the indexes are 0, 0, 0, 1, 1; with
        // 8 scenes they are 0 to 4 and the last three scenes go unused. With steps but no scenes,
        // at() throws.
        const auto& level = scenes.at(step * std::min(scenes.size(), steps) / steps);
        const auto tutorial = manager.sceneObject()
                                  ->AddChild(fmt::format("Tutorial {}", step + 1))
                                  ->Add<TutorialLevel>();
        for (const Language language : EnumValues<Language>()) {
            const auto& letters = MapLanguageData::Of(language).tutorial;
            // A language with fewer letter sets than steps gets no entry for the later steps.
            if (step < letters.size())
                tutorial->data[language] = {level, letters[step].vowels,
                                            letters[step].crystalConsonant};
        }
        manager.tutorialLevels.push_back(tutorial);
    }
}

}  // namespace

bool LevelManager::IsBossLevel(const std::shared_ptr<Level>& level) const {
    // Compares pointers, so the level must come from the catalogue; an equal copy would not count.
    // The null test keeps a null level from matching a chapter that has no boss.
    return level && (level == bossChapter1 || level == bossChapter2 || level == bossChapter3);
}

std::shared_ptr<Level> LevelManager::GetBossLevel(int chapter) const {
    if (chapter == 1) return bossChapter1;
    if (chapter == 2) return bossChapter2;
    if (chapter == 3) return bossChapter3;
    Log::Error("Chapter outside of bounds! I expected int between 1-3");
    return nullptr;
}

std::shared_ptr<Level> LevelManager::GetLevelByBuildOrderIndex(int buildOrderIndex,
                                                               bool includeTutorial) const {
    std::vector<std::shared_ptr<Level>> candidates;
    if (includeTutorial) {
        for (const auto& tutorial : tutorialLevels) {
            // Skips a step that has no data for the current language.
            if (const auto data = tutorial->GetTutorialLevelDataForLanguage(CurrentLanguage()))
                candidates.push_back(data->level);
        }
    }
    for (const LevelCollection& collection : levelCollections)
        candidates.insert(candidates.end(), collection.levels.begin(), collection.levels.end());
    // Missing bosses go in as null, hence the null test in the loop below.
    candidates.insert(candidates.end(), {bossChapter1, bossChapter2, bossChapter3});

    for (const auto& level : candidates) {
        if (level && level->buildOrderIndex == buildOrderIndex) return level;
    }
    Log::Error("Level With index: {} not Found", buildOrderIndex);
    return nullptr;
}

// Searches the world collections only; bosses and tutorial levels are not found by name.
std::shared_ptr<Level> LevelManager::GetLevelByName(std::string_view name) const {
    for (const LevelCollection& collection : levelCollections) {
        for (const auto& level : collection.levels) {
            if (level->sceneName == name) return level;
        }
    }
    Log::Error("Level Not Found");
    return nullptr;
}

bool LevelManager::GetIsMainMenuLoaded() {
    return static_cast<bool>(Scenes::FindLoaded(static_cast<int>(SceneId::EscapeScene)));
}

Ref<LevelManager> AddLevelManager() {
    const auto manager = SceneObject::Create("LevelManager")->Add<LevelManager>();
    // Pointers to the three boss fields, so that a world's number can pick one: world 0 fills
    // bossChapter1. A boss in a fourth world makes at() throw.
    const std::array bosses{&manager->bossChapter1, &manager->bossChapter2, &manager->bossChapter3};
    std::vector<std::shared_ptr<Level>> tutorialScenes;
    for (const auto& level : LevelCatalogue::levels()) {
        const auto world = static_cast<int>(level->world);
        switch (level->kind) {
            case Level::Kind::Regular:
                manager->levelCollections.at(world).levels.push_back(level);
                break;
            case Level::Kind::Tutorial: tutorialScenes.push_back(level); break;
            case Level::Kind::Boss: *bosses.at(world) = level; break;
        }
    }
    // A world without levels of its own borrows the first world's.
    for (LevelCollection& collection : manager->levelCollections) {
        // The first world is visited first and is left as it is. The copy shares the Level
        // objects, so a borrowed level is still the same level by pointer.
        if (collection.levels.empty()) collection = manager->levelCollections.front();
    }
    AddTutorial(*manager, tutorialScenes);
    return manager;
}
