/*
 * Builds the framework's services one after another into the manager, then starts it. The settings
 * and the backend environment come first, since later steps ask whether they run on stubs. Login
 * access and the profile system need each other, so a proxy is handed out early and is given its
 * controller only after the profile system is installed. Services that need an orderly end leave a
 * callback in the manager's Disposables.
 */
#include "family/shell/core/family_installer.h"

#include "family/accounts/access/login_access_controller.h"
#include "family/accounts/access/login_access_proxy.h"
#include "family/accounts/access/login_access_stub.h"
#include "family/accounts/access/shared_login_storage.h"
#include "family/accounts/backend/backend_settings.h"
#include "family/accounts/backend/family_service_backend.h"
#include "family/accounts/backend/family_service_stub.h"
#include "family/accounts/backend/status_providers.h"
#include "family/accounts/browser/browser.h"
#include "family/accounts/login/google_sign_in_bridge.h"
#include "family/accounts/login/login_service.h"
#include "family/accounts/oauth/oauth_manager.h"
#include "family/accounts/session/session.h"
#include "family/profiles/system/profile_system_installer.h"
#include "family/shell/core/deep_link_manager.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/family_manager.h"
#include "family/shell/navigation/internet_gate.h"
#include "family/shell/navigation/ui_compatibility_manager.h"
#include "family/shell/rating/slack_message_sender.h"
#include "family/shell/services/ab_test_manager.h"
#include "family/shell/services/analytics_identity.h"
#include "family/shell/services/diagnostics_manager.h"
#include "family/shell/services/event_manager.h"
#include "family/shell/testing/test_links.h"
#include "family/shell/testing/test_settings.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/net/reachability.h"
#include "platform/storage/folders.h"
#include "services/analytics/analytics.h"
#include "services/buildenv/app_info_utility.h"
#include "services/library_settings.h"
#include "services/persistence/data_persistence.h"

namespace Zevrin::Family::Testing {

namespace Parameters = DeepLink::DeepLinkParameters;

namespace {

constexpr const char* storagePrefix = "ZevrinFamily";
constexpr const char* logFileName = "debugger.log";
constexpr int requestTimeoutSeconds = 20;

// Looks for the name with "=true" behind it, in any case: "bypass-sls=true" and "BYPASS-SLS=TRUE"
// count, "bypass-sls=1" does not.
bool LaunchParamPresent(const std::string& parameter) {
    return Parameters::Mentions(Device::launchUrl(), parameter + "=true");
}

// An absent parameter comes back as an empty string, so callers cannot tell it from one that is
// present without a value.
std::string LaunchParameter(std::string_view name) {
    return AppInfoUtility::ExtractLaunchParameter(name).value_or("");
}

}  // namespace

void ZevrinFamilyInstaller::OnCreate() {
    // The first copy wins. A later one leaves before it has touched Instance, the storage or any
    // service.
    if (ZevrinFamilyManager::Instance) return sceneObject()->Destroy();
    ZevrinFamilyManager::Instance = manager_ = Get<ZevrinFamilyManager>();
    sceneObject()->KeepAcrossLoads();
    // One storage serves the session, the profile system and the A/B tests, so all three keep
    // their records under the same prefix.
    storage_ = std::make_shared<ORVO::Persistence::DataPersistence>(storagePrefix);

    // The order matters: each step uses those before it.
    InstallSettings();
    InstallFileLogger();
    // Comes before the diagnostics and proxy steps, which add listeners to it.
    InstallDeepLinkManager();
    InstallDiagnosticsTools();
    InstallSession();
    InstallInternetReachabilityProvider();
    InstallLoginAccessProxy();
    InstallService();
    InstallProfileManager();
    InstallLoginAccess();
    InstallSlackMessageSender();
    InstallAnalytics();
    InstallZevrinEventManager();
    InstallInternetGate();
    InstallLoginServices();
    InstallLocalizationProvider();
    InstallUIModalManager();
    InstallABTesting();

    // Starts only when every step above is done, and is not waited for, so OnCreate returns while
    // it may still be running.
    manager_->Initialize().Forget();
}

void ZevrinFamilyInstaller::InstallSettings() {
    // BackendSettings below is the same object that the product settings hold, so a change made
    // through either is seen by both.
    const auto product = manager_->Settings = ZevrinFamilyProductSettings::Load();
    manager_->BackendSettings = product->backendSettings;

    OAuth::OAuthSettings& oauth = product->backendSettings->oauthSettings;
    if (!product->oauthRedirectUriMobile.empty())
        oauth.redirectUri = product->oauthRedirectUriMobile;
    // Afterwards both places hold the same id. With no mobile id and a shared id "a", both are
    // "a"; with a mobile id "b", the shared one becomes "b" too.
    if (product->oauthClientIdMobile.empty()) product->oauthClientIdMobile = oauth.clientId;
    oauth.clientId = product->oauthClientIdMobile;

    // Has to settle the environment before the stub check below and before the later steps that
    // ask for it.
    ConfigureBackendEnvironment();
    // These have no doubles, and the stub environment reaches no server.
    if (isStubEnvironment()) {
        BackendSettings& backend = *product->backendSettings;
        // The loop goes over pointers, so the settings themselves are cleared. The steps that
        // build the event manager, the message sender and the A/B tests read these fields later.
        for (std::string* address : {&backend.splitToolEndPoint, &backend.zevrinEventEndPoint,
                                     &backend.cdnEndpoint, &product->feedbackRelayHost})
            address->clear();
    }
    // Without its query, which may be a sign-in's.
    const std::string& url = Device::launchUrl();
    Log::Info("ConfigureReferrer app:{} profile:{} url:{}",
              LaunchParameter(Parameters::ReferrerApp),
              LaunchParameter(Parameters::ReferrerProfile), url.substr(0, url.find_first_of("?#")));
}

// Three sources in rising order of weight: the product settings, the test settings if
// TestEnvironment is on, and the launch link if the product honours test links.
void ZevrinFamilyInstaller::ConfigureBackendEnvironment() {
    BackendEnvironment environment = manager_->Settings->backendEnvironment();
    if (const TestSettings& test = TestSettings::current(); test.TestEnvironment) {
        // A fresh start can only be switched on here. If clearSession was already set, the test
        // settings do not take it back.
        clearSession = clearSession || test.freshStart;
        environment = test.backendEnvironment;
    }
    if (manager_->Settings->HonoursTestLinks()) {
        // A name that is no BackendEnvironment leaves the choice made so far.
        environment = ParseEnum<BackendEnvironment>(LaunchParameter(Parameters::TestDomain))
                          .value_or(environment);
    }
    manager_->BackendSettings->SetBackendEnvironment(environment);
    Log::Info("ConfigureBackendEnvironment: {}", EnumName(environment));
}

void ZevrinFamilyInstaller::InstallFileLogger() {
    using namespace Quillnest::Diagnostics::Logs;
    const ZevrinFamilyProductSettings& product = *manager_->Settings;
    if (!product.loggerEnabled) return;
    // A copy, so the folder in the product settings stays relative. The log ends up in the
    // persistent folder, then that folder, then the file name above.
    FileLogger::Settings file = product.fileLoggerSettings;
    file.filePath = Folders::persistent() / file.filePath / logFileName;
    manager_->Logger = std::make_shared<ApplicationLogger>(
        std::vector<std::shared_ptr<ILogAppender>>{std::make_shared<FileLogger>(file)},
        product.applicationLoggerSettings);
    manager_->Logger->Initialize();
}

void ZevrinFamilyInstaller::InstallDeepLinkManager() {
    manager_->DeepLinkManager = std::make_shared<com::zevrin::deeplink::DeepLinkManager>();
}

void ZevrinFamilyInstaller::InstallDiagnosticsTools() {
    // Also a copy: clearing the end point for the stub environment leaves the library's own
    // settings as they were.
    LibrarySettings::Reports reports = LibrarySettings::current().reports;
    if (isStubEnvironment()) reports.reporter.endPoint.clear();
    manager_->DiagnosticsManager =
        std::make_shared<DiagnosticsManager>(std::make_shared<DiagnosticsReporter>(
            reports.reporter, std::make_shared<DiagnosticsFolderReportBuilder>(reports.builder)));
    // Without this setting the diagnostics listener is never added, so a link cannot reach it. The
    // QA listener below is added either way.
    if (manager_->Settings->HonoursTestLinks())
        manager_->DeepLinkManager->AddListener(std::make_shared<SendDiagnosticsListener>());
    manager_->DeepLinkManager->AddListener(std::make_shared<QADeepLinkListener>());
}

void ZevrinFamilyInstaller::InstallSession() {
    const auto session = manager_->Session = std::make_shared<Session>(storage_);
    const BackendEnvironment environment = manager_->Settings->backendEnvironment();
    // A record that is missing or unreadable says nothing of where the saves belong.
    const bool isStored = storage_->HasKey("Session") && !session->wasUnreadable();
    // Saves made against one environment must not be used with another. If the record was stored
    // under stub and the app now runs against a different environment, the session is cleared; a
    // first start has no record and clears nothing by itself.
    clearSession = clearSession || (isStored && session->data.backendEnvironment != environment);
    Log::Info("zevrin Family Installing. Fresh session {}, backend environment {}", clearSession,
              EnumName(environment));

    if (clearSession) {
        const TestSettings& test = TestSettings::current();
        // Logged before Delete, while the session's data still tells which environment it was
        // stored for.
        Log::Info(
            "Zevrin Family Cleaning Session Data: TestSettings.TestEnvironment {},"
            "TestSettings.freshStart {}, TestSettings.backendEnvironment {} "
            "Session.backendEnvironment {}",
            test.TestEnvironment, test.freshStart, EnumName(test.backendEnvironment),
            EnumName(session->data.backendEnvironment));
        session->Delete();
        // The product's own clean-up is optional and is not waited for, so the steps that follow
        // may run before it ends.
        if (const auto& command = manager_->Settings->clearDataCommand) command->Execute().Forget();
    }
    // A kept session keeps its id; a new one is made only where none is left.
    if (session->data.defaultUserId.empty()) session->data.GenerateDefaultUserId();
    // Stamps the record with the environment in use, which is what the next start compares
    // against.
    session->data.backendEnvironment = environment;
    session->Save();
}

void ZevrinFamilyInstaller::InstallInternetReachabilityProvider() {
    // The stub flag is captured once, here, while the network is asked at each call. On stubs the
    // answer is always yes, so the app can be used offline.
    manager_->InternetReachabilityProvider = std::make_shared<InternetReachabilityProvider>(
        [isStub = isStubEnvironment()] { return isStub || Network::isReachable(); });
}

// The real controller needs the children, whose service needs a controller.
void ZevrinFamilyInstaller::InstallLoginAccessProxy() {
    Log::Info("InstallLoginAccessProxy");
    // The installer keeps the proxy under its own type as well, because InstallLoginAccess has to
    // fill in the controller after others already hold the proxy.
    manager_->LoginAccessController = proxy_ = std::make_shared<LoginAccessControllerProxy>();
    // The controller and those services keep each other alive through the proxy.
    manager_->Disposables.emplace_back([proxy = proxy_] {
        proxy->Dispose();
        proxy->LoginAccessControllerImplementation.reset();
    });
    if (manager_->Settings->HonoursTestLinks())
        manager_->DeepLinkManager->AddListener(std::make_shared<DeleteDeviceSecretListener>());
}

// The real service is given the proxy while it is still without a controller, so nothing in this
// step may rely on a login.
void ZevrinFamilyInstaller::InstallService() {
    if (isStubEnvironment()) {
        manager_->Service = std::make_shared<ZevrinFamilyServiceStub>();
    } else {
        manager_->Service = std::make_shared<ZevrinFamilyServiceBackend>(
            *manager_->BackendSettings, proxy_, manager_->Settings->XZevrinTracking(),
            requestTimeoutSeconds);
    }
    manager_->Disposables.emplace_back([service = manager_->Service] { service->Dispose(); });
}

// Comes before InstallLoginAccess and InstallAnalytics, which read the manager's ProfileManager.
void ZevrinFamilyInstaller::InstallProfileManager() {
    using SyncMode = TestSettings::SyncMode;
    const auto installer = manager_->Settings->profileSystemInstaller();
    if (const TestSettings& test = TestSettings::current(); test.TestEnvironment) {
        installer->syncMode = test.profileSystemInstallationSyncMode;
    } else {
        // Outside a test environment the mode follows the backend: stubs have no server to
        // synchronize with, so profiles stay local.
        installer->syncMode = isStubEnvironment() ? SyncMode::Local : SyncMode::Synchronized;
    }
    installer->Install({.manager = manager_,
                        .storage = storage_,
                        .userIdProvider = manager_->Session,
                        .authenticatorProvider = proxy_,
                        .xZevrinTracking = manager_->Settings->XZevrinTracking(),
                        .backendSettings = manager_->BackendSettings});
}

void ZevrinFamilyInstaller::InstallLoginAccess() {
    using namespace ORVO::ZevrinSharedLogin;
    Browser::BrowserUtils::PlatformBrowser() =
        std::make_shared<Browser::AndroidBrowserWithGoogleSignIn>();
    // The bridge is a child of the object that is kept across loads, so it outlives the start
    // scene.
    sceneObject()
        ->AddChild("GoogleSignInBridge")
        ->Add<GoogleSignInBridge>()
        ->Initilize(manager_->Settings->googleAuthWebClientId);

    // Generic, because the stub and the real controller are separate types. The tracking header is
    // set before the controller goes into the proxy, so whoever reaches it through the proxy finds
    // the header in place.
    const auto plugIn = [&](const auto& controller) {
        controller->AdditionalHeadersParameters().Set(trackingHeader,
                                                      manager_->Settings->XZevrinTracking());
        proxy_->LoginAccessControllerImplementation = controller;
        proxy_->SetAuthenticatorProvider(controller);
    };
    if (isStubEnvironment()) {
        // The list of users is taken from the test settings even when TestEnvironment is off.
        const std::string& users = TestSettings::current().sharedLoginJsonUsersList;
        plugIn(std::make_shared<LoginAccessControllerStub>(
            std::make_shared<SharedLoginStorageStub>(users), manager_->Session));
    } else {
        const auto oauth = OAuthSettingsOf(manager_->BackendSettings);
        // The bypass is read from the launch link once, here. A link that arrives while the app
        // runs does not change it.
        plugIn(std::make_shared<LoginAccessController>(
            oauth, std::make_shared<OAuth::OAuthManager>(oauth),
            std::make_shared<SharedLoginStorage>(), manager_->ProfileManager, manager_->Session,
            manager_->ProfileStateManagerFactory,
            LaunchParamPresent(Parameters::BypassSharedLoginStorage)));
    }
}

void ZevrinFamilyInstaller::InstallSlackMessageSender() {
    manager_->SlackMessageSender =
        std::make_shared<SlackMessageSender>(manager_->Settings->feedbackRelayHost);
}

void ZevrinFamilyInstaller::InstallAnalytics() {
    // Both kinds stand behind the same Analytics member, so callers log events without asking
    // which one is in use.
    if (manager_->BackendSettings->useAnalytics) {
        manager_->Analytics = std::make_shared<SdkAnalytics>();
    } else {
        manager_->Analytics = std::make_shared<DebugLogAnalytics>();
    }
    const TestSettings& test = TestSettings::current();
    // The test key depends on useTestAnalytics alone, not on TestEnvironment.
    manager_->Analytics->Initialize(
        test.useTestAnalytics ? test.analyticsTestApiKey : manager_->Settings->AnalyticsApiKey(),
        manager_->Settings->zevrinAppName);

    const auto child =
        std::make_shared<AnalyticsProfileIdSetter>(*manager_->ProfileManager, manager_->Analytics);
    const auto user =
        std::make_shared<AnalyticsUserIdSetter>(*manager_->Session, manager_->Analytics);
    // These callbacks do more than dispose: they hold the only references kept here to the two
    // setters, which are otherwise local to this method.
    manager_->Disposables.emplace_back([child] { child->Dispose(); });
    manager_->Disposables.emplace_back([user] { user->Dispose(); });
}

void ZevrinFamilyInstaller::InstallZevrinEventManager() {
    // On stubs the end point is empty by now, as InstallSettings has cleared it.
    manager_->ZevrinEventManager = std::make_shared<ZevrinEventManager>(
        manager_, manager_->BackendSettings->zevrinEventEndPoint);
    manager_->ZevrinEventManager->Start();
}

void ZevrinFamilyInstaller::InstallInternetGate() {
    manager_->InternetGate = std::make_shared<InternetGate>(manager_);
}

void ZevrinFamilyInstaller::InstallLoginServices() {
    manager_->LoginService = std::make_shared<LoginService>(manager_);
}

void ZevrinFamilyInstaller::InstallLocalizationProvider() {
    manager_->LocalizationProvider = std::make_shared<LocalizationProvider>(familyTable);
}

void ZevrinFamilyInstaller::InstallUIModalManager() {
    manager_->UICompatibilityManager =
        std::make_shared<UICompatibilityManager>(manager_->Settings->beforeShowUIModalCommand,
                                                 manager_->Settings->afterClosingUIModalCommand);
}

void ZevrinFamilyInstaller::InstallABTesting() {
    // Needs the analytics from an earlier step, and shares the installer's storage.
    manager_->ABTestingManager = std::make_shared<ABTestManager>(
        manager_->Analytics, storage_, manager_->BackendSettings->splitToolEndPoint);
    // Not waited for, so code that runs soon after the start may do so before the experiments have
    // arrived.
    manager_->ABTestingManager->FetchExperiments().Forget();
}

// Reads the manager's settings, so it may be called only once InstallSettings has loaded them.
bool ZevrinFamilyInstaller::isStubEnvironment() const {
    return manager_->Settings->backendEnvironment() == BackendEnvironment::stub;
}

}  // namespace Zevrin::Family::Testing
