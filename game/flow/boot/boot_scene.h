#pragma once

#include "game/foundation/scenes/scene_id.h"
#include "platform/async/task.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scenes.h"

/// The app's first scene. It readies the device, and hands over to the family framework once the
/// stored list of children can be read.
class SplashScreen final : public Behaviour {
    void OnEnable() override;
    Task<> LoadFamily();
};

/// Sends the child who has been loaded on, once the splash clip is over: to whatever has to be
/// mended first, to the escape scene, or to the map.
class BootScene final : public Behaviour {
public:
    static bool NeedToMigrate();

private:
    void OnStart() override;
    Routine LoadScene(SceneId sceneId, Scenes::Mode mode);
};

/// The first scene, beside which the app builds the developers' tools.
void BuildSplashScreen();
void BuildBootScene();
