/*
 * Opens a child picker over the running game and decides when a return to the foreground should
 * bring it up. The launcher's pause callback is the entry and asks the manager for the menu.
 * BuildScene stacks the profile screen and a back button; OnStart then launches the screen and
 * compares the child before and after. The outcome is either unloading this scene alone or
 * entering the game anew.
 */
#include "family/shell/menus/quick_game_menu.h"

#include <algorithm>

#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/profiles/menu/profile_screen.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/family_manager.h"
#include "family/shell/layout/layout_aids.h"
#include "family/shell/navigation/family_scenes.h"
#include "family/shell/navigation/screen_controller.h"
#include "platform/scene/scenes.h"
#include "platform/ui/widgets/widgets.h"

namespace {

/// Over the game and its curtain, and under the spinners.
constexpr int menuOrder = 950;
constexpr Vec2 backSize{Theme::childTarget, Theme::childTarget};
constexpr Vec2 backMargin{24, 24};

}  // namespace

void ZevrinFamilyQuickGameMenuController::BuildScene() {
    const auto screen = SceneObject::Create("ProfileScreen");
    ZevrinFamily::Profiles::BuildProfileScreen(screen, {.isQuickProfileSelectMenu = true});
    screen->Get<Canvas>()->sortingOrder = menuOrder;

    // Sorted at 951 against the profile screen's 950, so the back button stays above it.
    const auto canvas = CreateCanvas(
        "QuickGameMenu", {.sortingOrder = menuOrder + 1, .scaler = {.turnsWithScreen = true}});
    const auto menu = canvas->sceneObject()->Add<ZevrinFamilyQuickGameMenuController>();
    menu->gameProfileScreen_ = screen->Get<ScreenController>();
    BindButtonAnimation(AddRoundButton(canvas, "BackToGame", Place::TopLeft(backSize, backMargin),
                                       {.icon = Sprite("ui/icons/back")}))
        ->onClick.Subscribe(menu, &ZevrinFamilyQuickGameMenuController::GoBackToGame);
}

void ZevrinFamilyQuickGameMenuController::OnStart() {
    const auto manager = ZevrinFamilyManager::Instance;
    // Read before the launch, because the answer below is judged against it.
    const auto before = manager->ProfileManager->current();
    gameProfileScreen_->Launch(manager).Subscribe(this, [=, this](const auto&) {
        const auto chosen = manager->ProfileManager->current();
        // Both must be set before they are dereferenced. Child A before and A after resumes the
        // game as it was; A then B, or no child before, goes through GoToGame.
        if (before && chosen && *before == *chosen) return GoBackToGame();
        manager->GoToGame().Forget();
    });
}

void ZevrinFamilyQuickGameMenuController::GoBackToGame() {
    // Only this menu's own scene goes; the game underneath stays loaded.
    Scenes::UnloadAsync(sceneObject()->scene());
}

void QuickGameProfileMenuLauncher::OnApplicationPause(bool paused) {
    const auto manager = Get<ZevrinFamilyManager>();
    // The cheap tests come first, and the loaded scenes are searched only on a resume with the
    // setting on.
    if (!paused && manager->Settings->quickGameProfileOnFocusEnabled &&
        !IsCurrentSceneUnaffected() && manager->ProfileManager->count() > 1)
        manager->GoToQuickGameMenu();
}

bool QuickGameProfileMenuLauncher::IsCurrentSceneUnaffected() const {
    const auto& ofProduct = Get<ZevrinFamilyManager>()->Settings->quickMenuLauncherUnaffectedScenes;
    // One match among the loaded scenes is enough. The quick menu is itself on the framework's
    // list, so a second resume does not stack another copy over the first.
    return std::ranges::any_of(Scenes::loaded(), [&](const Ref<LoadedScene>& scene) {
        return std::ranges::count(FamilyScenes::unaffectedByResume, scene->name) > 0 ||
               std::ranges::count(ofProduct, scene->name) > 0;
    });
}
