#pragma once

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

/// The root of a level's content. Whatever is made during play goes under it too.
class LevelContainer final : public Behaviour {
public:
    static constexpr const char* backgroundName = "Background";
    static constexpr const char* foregroundName = "Forground";

    static inline Ref<LevelContainer> instance;
    /// Before the content is switched off, for what would act on it while it goes.
    static inline Event<> onUnloading;

    /// Its object, as a parent for something new. Empty in a scene without a container.
    static Ref<SceneObject> TryFindTransform();

    /// Switches the content off at once, and destroys it a piece a frame so that nothing stutters.
    void UnloadLevel();
    void DisableBackgroundAndForeground();

private:
    void OnCreate() override { instance = this; }
    Routine Unload();
};
