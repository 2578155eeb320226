/*
 * Passes the calls on to LevelBuilder. The Range functions go through LevelBuilder::instance, so a
 * builder must exist by then, while the ToSeed functions are static and need none; an object given
 * to ToSeed must not be null.
 */
#include "game/level/builder/controlled_random.h"

#include "game/level/builder/level_builder.h"

namespace Tamrion::Helpers {

int ControlledRandom::Range(int staticSourceIdentifier, int min, int max) {
    return LevelBuilder::instance->ControlledRandomInt(staticSourceIdentifier, min, max);
}

float ControlledRandom::Range(int staticSourceIdentifier, float min, float max) {
    return LevelBuilder::instance->ControlledRandomFloat(staticSourceIdentifier, min, max);
}

int ControlledRandom::ToSeed(std::string_view text) {
    return LevelBuilder::StringToSeed(text);
}

int ControlledRandom::ToSeed(const Ref<SceneObject>& object) {
    return LevelBuilder::SceneObjectToSeed(*object);
}

}  // namespace Tamrion::Helpers
