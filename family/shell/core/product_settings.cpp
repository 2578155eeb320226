/*
 * Holds the configuration of one app of the family and derives from it what other code asks for:
 * the analytics key, the tracking header and the kind of device. There is one configured instance
 * for the run, and Load makes copies of it that also carry back-end settings. Whatever depends on
 * the environment therefore needs a loaded copy.
 */
#include "family/shell/core/product_settings.h"

#include <algorithm>
#include <limits>

#include "family/accounts/backend/backend_settings.h"
#include "platform/core/static.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"

namespace {

constexpr float largestPhoneInches = 6.5f;

Static<ZevrinFamilyProductSettings> configured;

// The back end knows these three.
std::string PlatformName() {
    const std::string& platform = Device::facts().platform;
    // Any other platform is reported as "Editor".
    return platform == "Android" || platform == "iOS" ? platform : "Editor";
}

}  // namespace

ZevrinFamilyProductSettings& ZevrinFamilyProductSettings::current() {
    return *configured;
}

std::shared_ptr<ZevrinFamilyProductSettings> ZevrinFamilyProductSettings::Load() {
    // The copy takes the cached tracking value along, so if current() has built its header
    // already, later changes to the parameters do not show in the copy either.
    auto copy = std::make_shared<ZevrinFamilyProductSettings>(current());
    // A new object, so that a change to this copy's back-end settings does not reach the
    // configured ones.
    copy->backendSettings = std::make_shared<BackendSettings>(BackendSettings::current());
    return copy;
}

BackendEnvironment ZevrinFamilyProductSettings::backendEnvironment() const {
    // Needs the back-end settings that Load supplies; on current() the pointer may be null.
    return backendSettings->backendEnvironment;
}

const std::string& ZevrinFamilyProductSettings::AnalyticsApiKey() const {
    return backendEnvironment() == BackendEnvironment::production ? analyticsProductionApiKey
                                                                  : analyticsExperimentalApiKey;
}

bool ZevrinFamilyProductSettings::HonoursTestLinks() const {
    return allowTestLinks || Device::app().isDevelopment;
}

const std::string& ZevrinFamilyProductSettings::XZevrinTracking() const {
    // Empty means not built yet. A built value cannot be empty, as four pairs are added even
    // without configured parameters, for example
    // "Platform/iOS;AppVersion/...;AppName/Tumo;DeviceType/phone".
    if (!xZevrinTracking_.empty()) return xZevrinTracking_;
    std::vector<std::string> pairs;
    for (const auto& pair : xZevrinTrackingParameters) pairs.push_back(pair.Key + "/" + pair.Value);
    pairs.push_back("Platform/" + PlatformName());
    pairs.push_back("AppVersion/" + Device::app().version);
    pairs.push_back("AppName/" + zevrinAppName);
    pairs.push_back("DeviceType/" + GetDeviceType());
    return xZevrinTracking_ = Strings::Join(pairs, ";");
}

std::string ZevrinFamilyProductSettings::GetDeviceType() {
    const int longer = std::max(Screen::width(), Screen::height());
    const int shorter = std::min(Screen::width(), Screen::height());
    // Whole-number division: 2400 by 1080 gives 2 and 2048 by 1536 gives 1. An empty screen counts
    // as 0 instead of dividing by zero.
    const int ratio = shorter == 0 ? 0 : longer / shorter;
    // Size alone does not make a tablet. 2400 by 1080 at 400 dpi measures about 6.58 inches, but
    // its ratio of 2 makes it a phone. With an unknown density the size is infinite and the ratio
    // alone decides.
    return DeviceDiagonalSizeInInches() > largestPhoneInches && ratio < 2 ? "tablet" : "phone";
}

float ZevrinFamilyProductSettings::DeviceDiagonalSizeInInches() {
    if (Screen::dpi() == 0) return std::numeric_limits<float>::infinity();
    return glm::length(Screen::size() / Screen::dpi());
}

void ZevrinFamilyProductSettings::SerializableKeyValueStringPair::Describe(JsonFields& f) {
    f("key", Key);
    f("value", Value);
}

// Serves reading and writing alike. Orientation, the two loggers' settings, the installer and the
// commands are not listed, so they keep what code gave them.
void ZevrinFamilyProductSettings::Describe(JsonFields& f) {
    f("zevrinAppName", zevrinAppName);
    f("supportSite", supportSite);
    f("feedbackRelayHost", feedbackRelayHost);
    f("store", store);
    f("showAppsHubAtStart", showAppsHubAtStart);
    f("sessionsBeforeShowingAppsHub", sessionsBeforeShowingAppsHub);
    // Checked only on reading, where the number comes from outside.
    if (f.isReading() && sessionsBeforeShowingAppsHub < 0)
        f.Fail("sessionsBeforeShowingAppsHub", "must be at least 0");
    f("logoutEnabled", logoutEnabled);
    f("deleteAccountEnabled", deleteAccountEnabled);
    f("allowTestLinks", allowTestLinks);
    f("analyticsProductionApiKey", analyticsProductionApiKey);
    f("analyticsExperimentalApiKey", analyticsExperimentalApiKey);
    f("xZevrinTrackingParameters", xZevrinTrackingParameters);
    f("oauthClientIdMobile", oauthClientIdMobile);
    f("oauthRedirectUriMobile", oauthRedirectUriMobile);
    f("googleAuthWebClientId", googleAuthWebClientId);
    f("quickGameProfileOnFocusEnabled", quickGameProfileOnFocusEnabled);
    f("quickMenuLauncherUnaffectedScenes", quickMenuLauncherUnaffectedScenes);
    f("loggerEnabled", loggerEnabled);
}
