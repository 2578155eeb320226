/*
 * Assembles one run of the program. The constructor settles the settings first, makes the runtime
 * from the command line's options, then lets each feature register its resources with its own part
 * of the settings, and adds the scenes last. Launch only asks for the first scene, so it relies on
 * the constructor having registered it.
 */
#include "app/app.h"

#include "app/scene_list.h"
#include "family/accounts/accounts_resources.h"
#include "family/profiles/system/profile_system_installer.h"
#include "family/shell/shell_resources.h"
#include "game/books/book_resources.h"
#include "game/content/content_resources.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/diagnostics/diagnostics_resources.h"
#include "game/flow/flow_resources.h"
#include "game/flow/map/map_builder.h"
#include "game/foundation/foundation_resources.h"
#include "game/level/level_resources.h"
#include "game/locks/locks_resources.h"
#include "game/obstacles/obstacle_resources.h"
#include "game/profiles/profiles_resources.h"
#include "game/rewards/rewards_resources.h"
#include "game/save/save_manager.h"
#include "game/save/save_resources.h"
#include "platform/scene/scenes.h"
#include "services/commands/command.h"
#include "services/services_resources.h"

namespace {

// A file named on the command line wins, even in a headless run. Without one, a headless run gets
// the built-in defaults and any other run reads the user's own file.
Settings SettingsFor(const CommandLine& commandLine) {
    if (!commandLine.configFile.empty()) return Settings::Read(commandLine.configFile);
    // A test must never reach the back end that this user has set up.
    return commandLine.runtime.headless ? Settings() : Settings::ReadUsers();
}

// The framework's settings, with what the game supplies.
ZevrinFamilyProductSettings ProductFor(const Settings& settings) {
    ZevrinFamilyProductSettings product = settings.product;
    product.profileSystemInstaller = [] {
        return Resources::Load<ZevrinFamily::Profiles::ProfileSystemInstaller>(
            profileSystemInstallerPath);
    };
    // Loaded during this call, while the installer above waits until its callback runs. Moving
    // AddShellResources up in the constructor would therefore also move this load ahead of other
    // registrations.
    product.clearGameDataCommand =
        Resources::Load<Quillnest::Commands::CommandAsset>(clearGameDataCommandPath);
    // Added to whatever the settings already list, not put in its place. The names must match
    // those that AddScenes registers.
    for (const char* scene : {"SplashScreen", "BootScene", "MigrationScene", "DownloadScene"})
        product.quickMenuLauncherUnaffectedScenes.push_back(scene);
    return product;
}

}  // namespace

App::App(const CommandLine& commandLine)
    : settings_(SettingsFor(commandLine)), runtime_(commandLine.runtime) {
    AddServicesResources(settings_.services);
    AddAccountsResources(settings_.backend);
    AddFoundationResources(settings_.game, SaveManager::playingChild(),
                           LocalizationManager::texts());
    AddSaveResources(AssetBundleManager::packs());
    AddContentResources();
    AddLevelResources();
    AddObstacleResources();
    AddLocksResources();
    AddFlowResources();
    AddBookResources();
    AddProfilesResources(settings_.profiles);
    AddShellResources(ProductFor(settings_));
    AddMapResources();
    AddDiagnosticsResources(settings_.diagnostics);
    AddRewardsResources();
    AddScenes();
}

void App::Launch() {
    Scenes::Load(firstScene);
}
