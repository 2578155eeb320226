/*
 * Lets other code reach the developers' menu through a static reference, set on creation, in order
 * to hide it.
 */
#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

/// Holds the developers' menu.
class DeveloperCanvas final : public Behaviour {
public:
    static inline Ref<DeveloperCanvas> instance;

    Ref<SceneObject> menuWindow;

    void HideDebugMenu() { menuWindow->SetActive(false); }

private:
    void OnCreate() override { instance = this; }
};
