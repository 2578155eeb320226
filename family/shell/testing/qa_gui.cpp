/*
 * Draws account and build facts as text over the game while the switch is on. Each update compares
 * the switch with the overlay, which in turn calls back to draw, so a change of the switch takes
 * effect at the next update.
 */
#include "family/shell/testing/qa_gui.h"

#include <fmt/format.h>

#include "family/accounts/access/login_access.h"
#include "family/accounts/session/session.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/family_manager.h"
#include "platform/core/enum_names.h"
#include "platform/device/device.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_overlay.h"
#include "platform/render/screen.h"
#include "services/buildenv/app_info_utility.h"

namespace {

constexpr float boxHeight = 130;
constexpr GuiTextStyle style{.fontSize = 22, .background = Color::black.WithAlpha(0.6f)};

}  // namespace

std::string QAGUI::text() {
    const auto& family = ZevrinFamilyManager::Instance;
    if (!family) return "";
    const auto& user = family->Session->data.userData.user;
    return fmt::format(" uuid: {}\n username: {}\n identifier: {} version: {}\n backend: {}",
                       family->LoginAccessController->CurrentUserID(), user ? user->username : "",
                       Device::app().identifier, AppInfoUtility::GetFullVersion(),
                       EnumName(family->Settings->backendEnvironment()));
}

void QAGUI::OnCreate() {
    // A second copy removes its own object and leaves instance pointing at the first.
    if (instance) return sceneObject()->Destroy();
    instance = this;
    sceneObject()->KeepAcrossLoads();
}

void QAGUI::OnUpdate() {
    // Built on first use, so a run that never switches it on has no overlay. Later it is only
    // disabled and enabled.
    if (Active() && !overlay_) {
        overlay_ = sceneObject()->Add<GuiOverlay>();
        overlay_->onGui.Subscribe(this, &QAGUI::OnGui);
    }
    if (overlay_) overlay_->SetEnabled(Active());
}

void QAGUI::OnGui(Gui& gui) {
    const Rect safe = Screen::safeArea();
    // The text is put together anew at each draw, so it follows a change of account.
    gui.Text(Rect::FromCorner(safe.min, {safe.width(), boxHeight}), text(), style);
}
