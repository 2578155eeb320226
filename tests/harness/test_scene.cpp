/*
 * Collects scenes as they are declared, and adds them to the app's list on request.
 */
#include "tests/harness/test_scene.h"

#include <map>

#include "platform/scene/scenes.h"

namespace {

std::map<std::string, void (*)()>& declared() {
    // Made at first use, so it is ready for global TestScenes in whatever order their files are
    // initialised.
    static std::map<std::string, void (*)()> scenes;
    return scenes;
}

}  // namespace

TestScene::TestScene(std::string name, void (*build)()) {
    // A second scene with the same name is ignored.
    declared().emplace(std::move(name), build);
}

void TestScene::AddAll() {
    int index = firstIndex;
    // The map is sorted, so indices follow the names, not the declarations.
    for (const auto& [name, build] : declared()) Scenes::Add(index++, name, build);
}
