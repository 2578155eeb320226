/*
 * Leads from a product's scenes into the family's menus. The Build functions only put the objects
 * together; the link to ZevrinFamilyManager::Instance is made in OnStart, so the manager has to
 * exist by then or the button stays hidden.
 */
#include "family/shell/apps/family_buttons.h"

#include "family/accounts/session/session.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/family_manager.h"
#include "family/shell/layout/layout_aids.h"
#include "platform/core/time.h"
#include "platform/ui/widgets/widgets.h"

namespace {

constexpr float planetSize = 128;
constexpr float planetDegreesPerSecond = 10;

}  // namespace

void LaunchpadButton::OnStart() {
    const auto& family = ZevrinFamilyManager::Instance;
    if (!family) return sceneObject()->SetActive(false);
    Get<Button>()->onClick.Subscribe(family, &ZevrinFamilyManager::GoToLaunchpadMenu);
}

void ZevrinFamilyAppsHubButton::Build(Ref<SceneObject> root) {
    SetPlace(root, Place::Center(Vec2(planetSize)));
    const auto pivot = AddRect(root, "PlanetPivot");
    AddImageButton(pivot, "Planet", Place::Fill(), "family/apps/planet")
        ->sceneObject()
        ->Add<LaunchpadButton>();
    root->Add<ZevrinFamilyAppsHubButton>()->planetPivot_ = pivot->sceneObject();
}

void ZevrinFamilyAppsHubButton::OnStart() {
    const auto& family = ZevrinFamilyManager::Instance;
    // The count must be above the setting, not equal to it: with a setting of 3 the planet first
    // shows at a count of 4. This is checked once, at start.
    sceneObject()->SetActive(family && family->Session->data.sessionCount >
                                           family->Settings->sessionsBeforeShowingAppsHub);
}

void ZevrinFamilyAppsHubButton::OnUpdate() {
    // Scaled by the frame's length, so a full turn takes 36 seconds at any frame rate.
    planetPivot_->Rotate({0, 0, planetDegreesPerSecond * Time::deltaTime()});
}

void ZevrinFamilySettingsButton::Build(Ref<SceneObject> root) {
    SetPlace(root, Place::Center(Vec2(Theme::childTarget)));
    BindButtonAnimation(AddRoundButton(root, "Settings", Place::Fill(),
                                       {.icon = "ui/icons/person", .color = Theme::paper}));
    root->Add<ZevrinFamilySettingsButton>();
}

void ZevrinFamilySettingsButton::OnStart() {
    const auto& family = ZevrinFamilyManager::Instance;
    if (!family) return sceneObject()->SetActive(false);
    // The button is the child that Build added, so it is looked for below this object;
    // LaunchpadButton shares its object with its button.
    sceneObject()->GetInChildren<Button>()->onClick.Subscribe(
        family, &ZevrinFamilyManager::GoToProfileMenu);
}
