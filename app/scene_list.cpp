#include "app/scene_list.h"

#include "platform/scene/scenes.h"

void AddScenes() {
    Scenes::Add(firstScene, "SplashScreen", [] {});
}
