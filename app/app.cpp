#include "app/app.h"

#include "app/scene_list.h"
#include "family/accounts/accounts_resources.h"
#include "family/shell/shell_resources.h"
#include "game/content/content_resources.h"
#include "game/flow/flow_resources.h"
#include "game/flow/map/map_builder.h"
#include "game/foundation/foundation_resources.h"
#include "game/level/level_resources.h"
#include "game/profiles/profiles_resources.h"
#include "platform/scene/scenes.h"
#include "services/services_resources.h"

namespace {

Settings SettingsFor(const CommandLine& commandLine) {
    if (!commandLine.configFile.empty()) return Settings::Read(commandLine.configFile);
    // A test must never reach the back end that this user has set up.
    return commandLine.runtime.headless ? Settings() : Settings::ReadUsers();
}

}  // namespace

App::App(const CommandLine& commandLine)
    : settings_(SettingsFor(commandLine)), runtime_(commandLine.runtime) {
    AddServicesResources(settings_.services);
    AddAccountsResources(settings_.backend);
    AddShellResources(settings_.product);
    AddFoundationResources(settings_.game);
    AddContentResources();
    AddLevelResources();
    AddFlowResources();
    AddProfilesResources(settings_.profiles);
    AddMapResources();
    AddScenes();
}

void App::Launch() {
    Scenes::Load(firstScene);
}
