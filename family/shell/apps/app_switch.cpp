/*
 * Sends a tap on an app to one of three ends: the caller's callback when the app is the running
 * one, a deep link when it is installed, the store page when it is not. Only the way to the store
 * can pass through the parent gate. The link carries the sender, the current child if there is
 * one, and the QA flag if the QA tools are active.
 */
#include "family/shell/apps/app_switch.h"

#include <fmt/format.h>

#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/shell/apps/app_item.h"
#include "family/shell/core/deep_link_manager.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/family_manager.h"
#include "family/shell/testing/qa_gui.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"
#include "platform/text/url.h"
#include "services/analytics/analytics.h"

namespace ZevrinFamilyManagerAppSwitchExtension {

void OpenApp(ZevrinFamilyManager& manager, const AppItem& item,
             const std::function<void()>& onThisAppButtonClicked, bool useParentGate,
             const QueryParams& additionalQueryParams) {
    // An edition of this app has its identifier with something added.
    if (item.CurrentPlatformUri().starts_with(Device::app().identifier))
        return onThisAppButtonClicked();

    if (item.isInstalled()) {
        manager.Analytics->LogEvent("AppsHub Open Installed App", {{"app", item.DeepLink()}});
        return TaskSwitchToApp(manager, item.DeepLink(), item.path, additionalQueryParams);
    }

    // The gate may answer after OpenApp has returned, so the lambda holds the manager by Ref and
    // its own copy of the item, not the references passed in.
    const auto onParentGateVerified = [family = Ref<ZevrinFamilyManager>(&manager), item] {
        family->Analytics->LogEvent("AppsHub See Uninstalled App", {{"app", item.DeepLink()}});
        OpenStorePage(*family, item);
    };
    useParentGate ? manager.GoTroughParentGate(onParentGateVerified, {}) : onParentGateVerified();
}

void TaskSwitchToApp(const ZevrinFamilyManager& manager, std::string url, const std::string& path,
                     const QueryParams& additionalQueryParams) {
    namespace Parameters = Zevrin::Family::DeepLink::DeepLinkParameters;
    if (Device::app().isEditor) return;

    if (!Strings::IsBlank(path) && url.ends_with("://"))
        url += path.ends_with('/') ? path : path + "/";
    url += fmt::format("?{}={}", Parameters::ReferrerApp, Device::app().identifier);
    // The id is a server's, and must not bring parameters of its own.
    if (const auto child = manager.ProfileManager->current())
        url += fmt::format("&{}={}", Parameters::ReferrerProfile, Url::EscapeData(child->id()));
    if (QAGUI::Active()) url += fmt::format("&{}=true", Parameters::EnableQAGUI);
    for (const auto& [key, value] : additionalQueryParams) url += fmt::format("&{}={}", key, value);
    Device::OpenUrl(url);
}

void OpenStorePage(const ZevrinFamilyManager& manager, const AppItem& item) {
    // Apple's store is asked by number, any other by the app's identifier.
    const bool isApple = Device::facts().platform == "iOS";
    manager.Settings->store.OpenPage(isApple ? item.iOSAppId : item.CurrentPlatformUri());
}

}  // namespace ZevrinFamilyManagerAppSwitchExtension
