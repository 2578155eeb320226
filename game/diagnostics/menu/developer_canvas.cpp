/*
 * Two paths lead to the menu and meet in one counter: finger taps raise it in DetectInput, and F6
 * sets it past the limit in OnUpdate. DetectInput looks at the counter once a frame and opens the
 * menu when it exceeds the number in the settings. Opening and closing work as a pair, since the
 * touch setting saved by the one is put back by the other.
 */
#include "game/diagnostics/menu/developer_canvas.h"

#include "game/diagnostics/cheats/cheat_functions.h"
#include "game/flow/scene_identifier.h"
#include "game/foundation/config/diagnostics_settings.h"
#include "game/foundation/scenes/scene_manager.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/input/touches.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/controls/button.h"

namespace {

constexpr float deafSeconds = 1;

bool IsPlaceForCheats() {
    using enum SceneIdentifier::Scene;
    const auto scene = SceneIdentifier::current();
    return scene != BootScene && scene != DownloadScene && scene != Introduction &&
           scene != MigrationScene && scene != ZevrinFamilyScene;
}

}  // namespace

void DebugCanvasMenu::SetTab(int tabIndex) {
    for (int i = 0; i < std::ssize(tabs); i++) {
        tabs[i]->SetActive(i == tabIndex);
        buttons[i]->SetInteractable(i != tabIndex);
    }
}

void DebugCanvasButton::OnClick() const {
    // Ends a bounce still under way, so that quick clicks do not add up their scales.
    Tween::CompleteAll(sceneObject());
    Tween::PunchScale(sceneObject(), Vec3(0.1f), 0.3f).SetEase(Ease::InOutBack);
}

void DeveloperCanvas::ShowDebugMenu() {
    // A second call while the menu is open would save the overridden `true` as the game's own
    // setting.
    if (debugMenu->activeSelf()) return;
    const bool offersCheats = IsPlaceForCheats();
    cheatsButton->SetActive(offersCheats);
    // The cheats tab may be the one left open, and hiding its button alone would not close it.
    if (!offersCheats) debugCanvasMenu->SetTab(infoTab);
    debugMenu->SetActive(true);
    uiCompatibility_ = std::exchange(Touches::settings().uiCompatibility, true);
    StartRoutine(MakeInteractable());
}

void DeveloperCanvas::HideDebugMenu() {
    debugMenu->SetActive(false);
    if (uiCompatibility_) Touches::settings().uiCompatibility = *uiCompatibility_;
    uiCompatibility_.reset();
}

void DeveloperCanvas::OnCreate() {
    // A later canvas removes itself, so `instance` keeps pointing to the first.
    if (instance) return sceneObject()->Destroy();
    instance = this;
    sceneObject()->KeepAcrossLoads();
}

void DeveloperCanvas::OnUpdate() {
    if (Device::facts().isMobile) return;
    if (Input::WasPressed(KeyCode::F2)) Tumo::SceneManagement::SceneManager::ReloadCurrentScene();
    if (Input::WasPressed(KeyCode::F3))
        Get<Tumo::Debugging::CheatFunctions>()->CompleteCurrentLevel();
    if (!Input::WasPressed(KeyCode::F6)) return;
    if (debugMenu->activeSelf()) {
        HideDebugMenu();
    } else {
        // DetectInput tests the counter before it can reset it, so this opens the menu without a
        // finger on the screen.
        secretKnocks_ = DiagnosticsSettings::current().knocks + 1;
    }
}

Routine DeveloperCanvas::DetectInput() {
    co_await Seconds(deafSeconds);
    while (true) {
        const DiagnosticsSettings& gesture = DiagnosticsSettings::current();
        if (secretKnocks_ > gesture.knocks) ShowDebugMenu();
        const int fingers = Input::touchCount();
        if (fingers < gesture.minFingers || fingers > gesture.maxFingers) {
            secretKnocks_ = 0;
        } else {
            // Only a rise by one finger counts: with a range of 2 to 3, each change from 2 to 3 is
            // a knock, and a drop to 1 clears the count.
            if (fingers == numberOfFingersOnTheScreenLastFrame_ + 1) secretKnocks_++;
            numberOfFingersOnTheScreenLastFrame_ = fingers;
        }
        co_await NextFrame();
    }
}

Routine DeveloperCanvas::MakeInteractable() {
    // The gesture's fingers are still there, and must press nothing.
    canvasGroup->interactable = false;
    co_await Until([] { return Input::touchCount() == 0; });
    canvasGroup->interactable = true;
}
