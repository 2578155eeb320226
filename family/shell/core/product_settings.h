#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "family/accounts/backend/backend_environment.h"
#include "family/shell/navigation/screen_orientation_utility.h"
#include "platform/device/app_store.h"
#include "platform/storage/json_fwd.h"
#include "services/logs/application_logger.h"
#include "services/logs/file_logger.h"

struct BackendSettings;
namespace Quillnest::Commands {
class CommandAsset;
}
namespace ZevrinFamily::Profiles {
class ProfileSystemInstaller;
}

/// How one app of the family sets the framework up: "product" in the settings file, and what only
/// code can supply. The values here are those that ship.
struct ZevrinFamilyProductSettings {
    using Command = std::shared_ptr<Quillnest::Commands::CommandAsset>;

    struct SerializableKeyValueStringPair {
        std::string Key;
        std::string Value;

        void Describe(JsonFields& f);
    };

    static constexpr const char* ResourcePath = "ZevrinFamilyProductSettings";

    std::string zevrinAppName = "Tumo";
    /// Named in the alert that ends the app.
    std::string supportSite;
    /// Takes what parents write in the rate dialog.
    std::string feedbackRelayHost;
    AppStore store;
    bool showAppsHubAtStart = false;
    int sessionsBeforeShowingAppsHub = 0;
    bool logoutEnabled = false;
    bool deleteAccountEnabled = false;
    /// Lets links change the environment, erase accounts and send reports in a release build too.
    bool allowTestLinks = false;
    OrientationSettings orientationSettings;
    std::string analyticsProductionApiKey;
    std::string analyticsExperimentalApiKey;
    std::vector<SerializableKeyValueStringPair> xZevrinTrackingParameters;
    /// Where given, these two replace those of the back end's OAuth settings.
    std::string oauthClientIdMobile;
    std::string oauthRedirectUriMobile;
    std::string googleAuthWebClientId;
    bool quickGameProfileOnFocusEnabled = false;
    std::vector<std::string> quickMenuLauncherUnaffectedScenes;
    bool loggerEnabled = true;
    Quillnest::Diagnostics::Logs::ApplicationLogger::Settings applicationLoggerSettings;
    /// Its path is the log's folder, below the persistent one.
    Quillnest::Diagnostics::Logs::FileLogger::Settings fileLoggerSettings{"data", 8 << 20};

    /// Only a loaded copy has them.
    std::shared_ptr<BackendSettings> backendSettings;
    /// Gives the game's installer.
    std::function<std::shared_ptr<ZevrinFamily::Profiles::ProfileSystemInstaller>()>
        profileSystemInstaller;
    /// Each may be null. The first runs when the app starts against another environment than last
    /// time; the others let the game step back while the framework covers it.
    Command clearDataCommand;
    Command beforeShowUIModalCommand;
    Command afterClosingUIModalCommand;
    /// Erases every save. It is offered to the product's screens; the framework never runs it.
    Command clearGameDataCommand;

    /// As configured for this run. A test may change them before the framework starts.
    static ZevrinFamilyProductSettings& current();
    /// A private copy of those, with a copy of the back end's settings.
    static std::shared_ptr<ZevrinFamilyProductSettings> Load();

    BackendEnvironment backendEnvironment() const;
    const std::string& AnalyticsApiKey() const;
    /// Whether the links that only a tester should send are honoured.
    bool HonoursTestLinks() const;
    /// The value of the tracking header, fixed at the first call.
    const std::string& XZevrinTracking() const;
    /// "tablet" or "phone".
    static std::string GetDeviceType();
    /// Infinite if the screen does not tell its density.
    static float DeviceDiagonalSizeInInches();

    void Describe(JsonFields& f);

private:
    mutable std::string xZevrinTracking_;
};
