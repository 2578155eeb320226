/*
 * Leads a parent from the game to the profile screen and back. BuildScene makes the profile screen
 * and, on a canvas above it, this controller with its back button. OnStart puts the parent gate
 * first; past it, a signed-in user with a real account goes on to LaunchProfileMenu, and others go
 * to the login menu. The profile screen's answer, the back button or the gate's second callback
 * then decides where to go next, through ZevrinFamilyManager.
 */
#include "family/shell/menus/profile_menu.h"

#include "family/accounts/access/login_access.h"
#include "family/accounts/session/session.h"
#include "family/profiles/menu/game_profile_screen_controller.h"
#include "family/profiles/menu/profile_screen.h"
#include "family/shell/family_manager.h"
#include "family/shell/layout/layout_aids.h"
#include "family/shell/navigation/screen_controller.h"
#include "family/shell/navigation/screen_orientation_utility.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/widgets/widgets.h"
#include "services/analytics/analytics.h"

namespace {

/// Over the children, and under the spinners and dialogs.
constexpr int backOrder = 1;
constexpr Vec2 backSize{Theme::childTarget, Theme::childTarget};
constexpr Vec2 backMargin{24, 24};

// These two run in the login menu, when the controller and its scene are gone.

void OnLoginSuccess() {
    Log::Info("ZevrinFamilyProfileMenuController.OnLoginSuccess");
    ZevrinFamilyManager::Instance->GoToProfileMenu();
}

void OnLoginSkipped() {
    Log::Info("ZevrinFamilyProfileMenuController.OnLoginSkipped");
    ZevrinFamilyManager::Instance->GoToGame().Forget();
}

}  // namespace

void ZevrinFamilyProfileMenuController::BuildScene() {
    const auto screen = SceneObject::Create("ProfileScreen");
    ZevrinFamily::Profiles::BuildProfileScreen(screen);
    const auto canvas =
        CreateCanvas("GameMenu", {.sortingOrder = backOrder, .scaler = {.turnsWithScreen = true}});
    const auto menu = canvas->sceneObject()->Add<ZevrinFamilyProfileMenuController>();
    menu->gameProfileScreen_ = screen->Get<ScreenController>();
    const auto back = BindButtonAnimation(AddRoundButton(canvas, "BackToGame",
                                                         Place::TopLeft(backSize, backMargin),
                                                         {.icon = Sprite("ui/icons/back")}));
    back->onClick.Subscribe(menu, &ZevrinFamilyProfileMenuController::GoBackToGame);
    menu->backButton_ = back->sceneObject();
    // Stays hidden through the gate and the login, and LaunchProfileMenu shows it.
    menu->backButton_->SetActive(false);
}

void ZevrinFamilyProfileMenuController::OnStart() {
    const auto manager = ZevrinFamilyManager::Instance;
    manager->Analytics->LogEvent("Reach In-game Parent Gate Screen");
    // The first callback needs the controller, which may be gone by the time the gate answers, so
    // it holds a reference and tests it. The second needs only the manager.
    manager->GoTroughParentGate(
        [self = Ref<ZevrinFamilyProfileMenuController>(this)] {
            if (self) self->AfterParentGate();
        },
        [manager] { manager->GoToGame().Forget(); });
}

void ZevrinFamilyProfileMenuController::OnUpdate() {
    // Escape works as the back button does, and only while that button is showing.
    if (backButton_->activeSelf() && Input::WasPressed(KeyCode::Escape)) GoBackToGame();
}

void ZevrinFamilyProfileMenuController::GoBackToGame() {
    Log::Info("GoBackToGame");
    // Hidden first, so that neither a second press nor Escape can start the way back to the game
    // twice.
    backButton_->SetActive(false);
    ZevrinFamilyManager::Instance->GoToGame().Forget();
}

void ZevrinFamilyProfileMenuController::AfterParentGate() {
    Log::Info("AfterParentGate");
    const auto manager = ZevrinFamilyManager::Instance;
    // A stub user is logged in by the controller's account but has no account to show here, so it
    // is sent to the login menu as well.
    if (manager->LoginAccessController->LoggedIn() && !manager->Session->data.IsStubUser())
        return LaunchProfileMenu().Forget();
    manager
        ->GoToZevrinFamilyLoginMenu(LoginScreenLaunchData::Actions::ChooseSignupLoginOrSkip,
                                    /*skipSharedLogin=*/false, /*skipWebLogin=*/false,
                                    OnLoginSuccess, OnLoginSkipped)
        .Forget();
}

Task<> ZevrinFamilyProfileMenuController::LaunchProfileMenu() {
    using Zevrin::Family::GameProfiles::ProfileScreenCompletion;
    const auto manager = ZevrinFamilyManager::Instance;
    manager->Analytics->LogEvent("Reach Profile Screen");
    Log::Info("LaunchProfileMenu");
    // Turning is allowed before the screen is launched, so that it can open in the way the device
    // is held.
    co_await ScreenOrientationUtility::AllowAny();
    backButton_->SetActive(true);
    // Waits for the screen's first answer, with the wait tied to this object's life by the token.
    const auto answer = co_await gameProfileScreen_->Launch(manager).First(destroyToken());
    // After logging out there is no profile to play with, so the way leads to the intro; other
    // answers return to the game.
    if (ScreenController::As<ProfileScreenCompletion>(answer).didLogOut) {
        manager->GoToZevrinFamilyIntro();
    } else {
        manager->GoToGame().Forget();
    }
}
