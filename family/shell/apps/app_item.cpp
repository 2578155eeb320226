/*
 * Works out how an app is addressed on the current platform and whether it is installed; any
 * platform but Android takes the iOS values.
 */
#include "family/shell/apps/app_item.h"

#include "platform/device/device.h"
#include "services/buildenv/app_installed_checker.h"

namespace {

bool IsAndroid() {
    return Device::facts().platform == "Android";
}

}  // namespace

const std::string& AppItem::CurrentPlatformUri() const {
    return IsAndroid() ? androidPackageName : iOSBundleId;
}

std::string AppItem::DeepLink() const {
    return deepLink.empty() ? CurrentPlatformUri() + "://" : deepLink;
}

std::string AppItem::AppInstalledComparisonString() const {
    const std::string link = DeepLink();
    return IsAndroid() ? androidPackageName : link.substr(0, link.find("://"));
}

bool AppItem::isInstalled() const {
    // The running app counts as installed without asking the checker.
    return isThisApp() ||
           ORVO::AppsInstalled::AppInstalledChecker::IsAppInstalled(AppInstalledComparisonString());
}

bool AppItem::isThisApp() const {
    return CurrentPlatformUri() == Device::app().identifier;
}
