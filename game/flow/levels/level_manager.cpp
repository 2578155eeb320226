#include "game/flow/levels/level_manager.h"

#include <fmt/format.h>

#include "game/flow/levels/level.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/level/builder/tutorial_level.h"
#include "platform/core/enum_names.h"
#include "platform/scene/scene_object.h"

Ref<LevelManager> AddLevelManager() {
    const auto object = SceneObject::Create("LevelManager");
    const auto manager = object->Add<LevelManager>();
    // The tutorial is played in the first level scenes.
    for (int i = 0; i < Globals::gameConstants().tutorialLevelCount; i++) {
        const auto level = std::make_shared<Level>(Level{.buildOrderIndex = firstLevelScene + i});
        const auto tutorial =
            object->AddChild(fmt::format("Tutorial {}", i + 1))->Add<TutorialLevel>();
        for (const Language language : EnumValues<Language>())
            tutorial->data[language].level = level;
        manager->tutorialLevels.push_back(tutorial);
    }
    return manager;
}
