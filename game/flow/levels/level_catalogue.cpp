/*
 * Holds the level list, read from one JSON asset, and finds levels in it by build index or scene
 * name. Each record is checked as it is read, so rules that span several fields are enforced in
 * one place.
 */
#include "game/flow/levels/level_catalogue.h"

#include <algorithm>

#include "game/foundation/scenes/scene_id.h"
#include "platform/core/error.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"

namespace {

// Lookups share these pointers with levels(), which lets other code compare levels by pointer.
Static<std::vector<std::shared_ptr<Level>>> catalogue{[] {
    const auto text = Resources::LoadText("LevelCatalogue");
    if (!text) throw Error("The level catalogue is missing");
    return ReadJson<std::vector<std::shared_ptr<Level>>>(*text, {.rejectUnknown = true});
}};

/// Houses, books and the family's scenes are recognized by their names.
bool PassesForAnotherScene(std::string_view name) {
    return Strings::Contains(name, "House") || Strings::Contains(name, "Home") ||
           Strings::Contains(name, "Zevrin") || name.ends_with("Book") ||
           name.starts_with("MainMenu_");
}

// Searches in list order, so the first match wins if two levels share a value.
std::shared_ptr<Level> FindBy(const auto& value, auto field) {
    const auto found = std::ranges::find(*catalogue, value, field);
    return found == catalogue->end() ? nullptr : *found;
}

}  // namespace

void Level::Describe(JsonFields& f) {
    f("index", buildOrderIndex);
    f("name", sceneName);
    f("map", map);
    f.ByName("world", world);
    f.ByName("kind", kind);
    f("hasWater", hasWater);
    // The checks follow the fields because they test the values just read. Both ends of the range
    // are allowed.
    if (buildOrderIndex < firstLevelScene || buildOrderIndex > lastLevelScene)
        f.Fail("index", "it is not one of the levels' build indexes");
    // "SnowBook" is refused for its ending, but "Bookshop" passes.
    if (PassesForAnotherScene(sceneName)) f.Fail("name", "it would pass for another kind of scene");
    if (hasWater && kind != Kind::Regular) f.Fail("hasWater", "it may be played without a swimmer");
}

const std::vector<std::shared_ptr<Level>>& LevelCatalogue::levels() {
    return *catalogue;
}

std::shared_ptr<Level> LevelCatalogue::Find(int buildOrderIndex) {
    return FindBy(buildOrderIndex, &Level::buildOrderIndex);
}

std::shared_ptr<Level> LevelCatalogue::Find(std::string_view sceneName) {
    return FindBy(sceneName, &Level::sceneName);
}
