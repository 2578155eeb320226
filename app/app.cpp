#include "app/app.h"

#include "app/scene_list.h"
#include "platform/scene/scenes.h"

App::App(const CommandLine& commandLine) : runtime_(commandLine.runtime) {
    AddScenes();
}

void App::Launch() {
    Scenes::Load(firstScene);
}
