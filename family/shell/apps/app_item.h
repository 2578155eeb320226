#pragma once

#include <string>

#include "platform/render/sprite.h"

/// One app of the family, and how it is found and opened.
struct AppItem {
    /// Also names the app's texts in the string table, on every platform.
    std::string iOSBundleId;
    std::string androidPackageName;
    /// Its number in Apple's store.
    std::string iOSAppId;
    /// Goes after a deep link that is only a scheme.
    std::string path;
    /// With "://". Without one, the app's identifier is its scheme.
    std::string deepLink;

    /// Its identifier on this device.
    const std::string& CurrentPlatformUri() const;
    std::string DeepLink() const;
    std::string AppInstalledComparisonString() const;

    bool isInstalled() const;
    bool isThisApp() const;
};

namespace AppIconLibrary {

/// Empty if the app has none.
inline Sprite Get(const std::string& bundleId) {
    return Sprite::Find("AppIcons/" + bundleId);
}

}  // namespace AppIconLibrary
