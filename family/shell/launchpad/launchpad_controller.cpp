/*
 * Sets up the launchpad's scene and runs it as a screen that launches itself. Launching fills the
 * view with the apps, this one first, and changes the frame rate for as long as the controller
 * lives.
 */
#include "family/shell/launchpad/launchpad_controller.h"

#include <algorithm>

#include "family/shell/apps/app_switch.h"
#include "family/shell/family_manager.h"
#include "platform/runtime/application.h"

namespace {

constexpr int smoothFrameRate = 60;

}  // namespace

void LaunchpadViewController::BuildScene(FamilyApps apps) {
    const auto root = SceneObject::Create("Launchpad");
    const auto controller = root->Add<LaunchpadViewController>();
    controller->appItems = std::move(apps);
    controller->screen = LaunchpadView::Build(root);
}

void LaunchpadViewController::OnStart() {
    // A failure has been logged by the screen.
    Launch(ZevrinFamilyManager::Instance).Subscribe(this, {}, [](const std::exception_ptr&) {});
}

void LaunchpadViewController::OnLaunch(const LaunchData&) {
    view()->onOpenApp.Subscribe(this, &LaunchpadViewController::Play);
    FamilyApps apps = appItems;
    // Rotating keeps the cyclic order: A, B, C, D with C as this app becomes C, D, A, B. If none
    // is this app, the order stays. The member appItems is left as it was.
    std::ranges::rotate(apps, std::ranges::find_if(apps, &AppItem::isThisApp));
    view()->Initalize(std::move(apps));

    // Read before it is overwritten, so that OnDestroy can put it back.
    targetFrameRate_ = Application::targetFrameRate();
    Application::SetTargetFrameRate(smoothFrameRate);
}

void LaunchpadViewController::OnDestroy() {
    // Empty if the screen was never launched, and then the rate is left alone.
    if (targetFrameRate_) Application::SetTargetFrameRate(*targetFrameRate_);
}

void LaunchpadViewController::Play(const LaunchpadAppItem& app) {
    ZevrinFamilyManagerAppSwitchExtension::OpenApp(
        *manager(), app, [this] { manager()->GoToGame().Forget(); }, /*useParentGate=*/false);
}
