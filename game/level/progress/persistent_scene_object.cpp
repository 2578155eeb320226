/*
 * A shared table from key to component lets the first unique object with a key live across loads,
 * while a later one destroys itself before it is kept.
 */
#include "game/level/progress/persistent_scene_object.h"

#include <map>

#include "platform/core/static.h"
#include "platform/text/unicode.h"

namespace Tumo::Gameplay::Components {
namespace {
Static<std::map<std::string, Ref<PersistentSceneObject>>> instances;
}

void PersistentSceneObject::OnCreate() {
    if (key.empty()) key = Unicode::ToUpper(sceneObject()->name);
    if (unique) {
        auto& survivor = (*instances)[key];
        if (survivor) return sceneObject()->Destroy();
        survivor = this;
    }
    sceneObject()->KeepAcrossLoads();
}

}  // namespace Tumo::Gameplay::Components
