#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "family/accounts/login/login_screen_launch_data.h"
#include "family/shell/localization/localization_provider.h"
#include "platform/async/disposable.h"
#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

class ABTestManager;
struct BackendSettings;
class DiagnosticsManager;
class IAnalytics;
class IInternetReachabilityProvider;
class ILoginAccessController;
class InternetGate;
class IZevrinFamilyService;
class LoginService;
class Session;
class SlackMessageSender;
class UICompatibilityManager;
class ZevrinEventManager;
struct ZevrinFamilyProductSettings;
namespace com::zevrin::deeplink {
class DeepLinkManager;
}
namespace Quillnest::Diagnostics::Logs {
class ApplicationLogger;
}
namespace Quillnest::Views::Spinners {
class SpinnerView;
}
namespace Zevrin::CloudStorage {
class ICloudStorageService;
}
namespace Zevrin::Family::UserDialogSystem {
class UserDialogManager;
}
namespace Zevrin::Profiles {
class IProfile;
inline namespace Session {
class IProfileSessionManager;
}
inline namespace Synchronization {
class ISyncProfileManager;
class ProfileSynchronizerManager;
inline namespace State {
class IProfileStateManager;
}
}  // namespace Synchronization
}  // namespace Zevrin::Profiles

/// The family framework's one lasting object, through which its screens and the game reach its
/// services. ZevrinFamilyInstaller fills it. It also moves the app between the framework's scenes
/// and the game.
class ZevrinFamilyManager final : public Behaviour, public ILocalizationProvider {
public:
    using Action = std::function<void()>;
    using ProfilePtr = std::shared_ptr<Zevrin::Profiles::IProfile>;

    /// Empty until the framework's start scene has been loaded.
    static inline Ref<ZevrinFamilyManager> Instance;

    /// This run's own copies.
    std::shared_ptr<ZevrinFamilyProductSettings> Settings;
    std::shared_ptr<::BackendSettings> BackendSettings;

    // The account.
    std::shared_ptr<::Session> Session;
    std::shared_ptr<IZevrinFamilyService> Service;
    std::shared_ptr<ILoginAccessController> LoginAccessController;
    std::shared_ptr<::LoginService> LoginService;

    // The children.
    std::shared_ptr<Zevrin::Profiles::ISyncProfileManager> ProfileManager;
    std::shared_ptr<Zevrin::Profiles::IProfileSessionManager> ProfileSessionManager;
    std::shared_ptr<Zevrin::Profiles::ProfileSynchronizerManager> ProfileSynchronizerManager;
    std::function<std::shared_ptr<Zevrin::Profiles::IProfileStateManager>(const ProfilePtr&)>
        ProfileStateManagerFactory;
    std::function<std::shared_ptr<Zevrin::CloudStorage::ICloudStorageService>()>
        ResolveCloudStorageService;

    // The shell.
    std::shared_ptr<IAnalytics> Analytics;
    std::shared_ptr<com::zevrin::deeplink::DeepLinkManager> DeepLinkManager;
    /// Null unless the product logs to a file.
    std::shared_ptr<Quillnest::Diagnostics::Logs::ApplicationLogger> Logger;
    std::shared_ptr<IInternetReachabilityProvider> InternetReachabilityProvider;
    std::shared_ptr<::InternetGate> InternetGate;
    std::shared_ptr<::UICompatibilityManager> UICompatibilityManager;
    std::shared_ptr<::LocalizationProvider> LocalizationProvider;
    std::shared_ptr<::ZevrinEventManager> ZevrinEventManager;
    std::shared_ptr<::DiagnosticsManager> DiagnosticsManager;
    std::shared_ptr<::SlackMessageSender> SlackMessageSender;
    std::shared_ptr<ABTestManager> ABTestingManager;
    Ref<Quillnest::Views::Spinners::SpinnerView> Spinner;
    Ref<Zevrin::Family::UserDialogSystem::UserDialogManager> UserDialogManager;

    /// The identifier of the sibling app that opened this one, if one did.
    std::string ReferrerApp;
    /// Disposed in order when the manager ends.
    std::vector<Disposable> Disposables;
    /// At the start of every GoToGame.
    Event<> onGoToGame;

    /// Starts the framework, once its services are there.
    Task<> Initialize() override;
    bool Initialized() const { return initialized_; }

    std::string LocalizeText(std::string_view key, const Arguments& args = {}) const override;
    bool IsInternetReachable() const;
    Task<> ShowUIModal(Ref<Object> source, CancellationToken token = {}, Progress progress = {});
    Task<> CloseUIModal(Ref<Object> source, CancellationToken token = {}, Progress progress = {});

    /// Asks for the year of birth, unless a parent has answered since the game was last entered.
    /// Either action may be empty.
    void GoTroughParentGate(Action actionOnAgeVerified, Action actionOnClose);

    /// Hands the current child to the game. A parent's account must choose a child first.
    Task<> GoToGame();
    void GoToGameOrAppsHub();
    void GoToProfileMenu();
    /// The menu ends in one of the two actions, which must leave its scene. The caller's own scene
    /// is gone by then.
    Task<> GoToZevrinFamilyLoginMenu(LoginScreenLaunchData::Actions destination,
                                     bool skipSharedLogin, bool skipWebLogin, Action onLoginSuccess,
                                     Action onLoginFailed);
    /// Runs the launch again, as after a logout.
    void GoToZevrinFamilyIntro();
    void GoToQuickGameMenu();
    void GoToLaunchpadMenu();
    void GoToAppsHubMenu() { GoToLaunchpadMenu(); }
    /// Never fails: the child can play on what the device has. Gives the same child back.
    Task<ProfilePtr> SynchronizeProfileIfNecessary(ProfilePtr profile,
                                                   CancellationToken token = {});

private:
    void OnDestroy() override;

    void LogAppEvent(const std::string& name) const;
    void ReportFirstGameStart();

    ProfilePtr ProfileToPlay() const;
    Task<> StartProfile(CancellationToken token);
    Task<> OpenProfileMenu();
    Task<> OpenLaunchpad(CancellationToken token);

    bool initialized_ = false;
    bool parentAccessGranted_ = false;
};
