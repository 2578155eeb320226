/*
 * Finds the object that holds the level's content, searching the scene if no instance is set, and
 * clears that content away over several frames.
 */
#include "game/level/builder/level_container.h"

Ref<SceneObject> LevelContainer::TryFindTransform() {
    const auto container = instance ? instance : SceneObject::FindAny<LevelContainer>();
    return container ? container->sceneObject() : nullptr;
}

void LevelContainer::UnloadLevel() {
    onUnloading.Raise();
    StartRoutine(Unload());
}

Routine LevelContainer::Unload() {
    // Kept as a list of its own, since the loop below runs over many frames while children
    // disappear; each is tested again before use.
    const auto content = sceneObject()->children();
    for (const auto& child : content) {
        if (child) child->SetActive(false);
    }
    for (const auto& child : content) {
        if (child) child->Destroy();
        co_await NextFrame();
    }
}

void LevelContainer::DisableBackgroundAndForeground() {
    for (const auto& child : sceneObject()->children()) {
        if (child->name == backgroundName || child->name == foregroundName) child->SetActive(false);
    }
}
