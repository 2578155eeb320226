/*
 * Runs the account services against a local backend and plays the parts of the framework and the
 * parent's browser. Install builds the session, proxy, service and controller, then loads the
 * stored session; Restart does so again over the same storage, which shows what outlasts a run.
 * SignIn starts a login, has Redirect fill in the opened page, raises the answer as a deep link
 * and passes the token to Complete. TearDown then searches the log for the server's secrets.
 */
#pragma once

#include <memory>

#include "family/accounts/access/login_access_controller.h"
#include "family/accounts/access/login_access_proxy.h"
#include "family/accounts/backend/family_service_backend.h"
#include "family/profiles/cloud/profile_synchronizer_stub.h"
#include "platform/device/device.h"
#include "platform/storage/json.h"
#include "services/persistence/data_persistence.h"
#include "tests/backend/account_service.h"
#include "tests/harness/app_test.h"

/// The account services, wired as the framework wires them, against the local server.
class AccountsTest : public AppTest {
protected:
    using Token = Zevrin::OAuth::AuthorizationToken;
    using ProfilePtr = Zevrin::Profiles::ProfilePtr;

    /// Children whose synchronization a test can fail.
    struct Children final : Zevrin::Profiles::SyncProfileManager {
        Children()
            : SyncProfileManager(std::make_shared<Zevrin::Profiles::ProfileManager>(5), nullptr,
                                 std::make_shared<Zevrin::Profiles::ProfileSynchronizerManager>(
                                     Zevrin::Profiles::ProfileSynchronizerFactoryStub())) {}

        using SyncProfileManager::Synchronize;
        // Being a coroutine, it hands the failure to whoever awaits the task instead of throwing
        // at the call. The id is noted first, so failed attempts are listed too.
        Task<ProfilePtr> Synchronize(ProfilePtr profile, CancellationToken) override {
            synchronized.push_back(profile->id());
            if (failure) std::rethrow_exception(failure);
            co_return profile;
        }

        std::vector<std::string> synchronized;
        // While null, synchronizing succeeds; once set, it fails each call until a test changes
        // it.
        std::exception_ptr failure;
    };

    struct NoSave final : Zevrin::Profiles::IProfileStateManager {
        Zevrin::Sync::CommitPtr GetState() override { return nullptr; }
        void SetState(Zevrin::Sync::CommitPtr) override {}
        void KeepAside(std::string_view) override {}
        void KeepCopyAside(std::string_view) override {}
        void Dispose() override {}
    };

    void SetUp() override { Install(); }

    void TearDown() override {
        Uninstall();
        AppTest::TearDown();
        // The list belongs to the server, so it is read under the backend's lock.
        const auto lock = backend.Lock();
        for (const std::string& secret : server.secrets) EXPECT_FALSE(Logged(secret)) << secret;
    }

    // The backend, settings and failures carry over, while session, children, access and service
    // become new objects.
    void Restart() {
        Uninstall();
        StartApp();
        Install();
    }

    /// What the login service does with a new token.
    void Complete(Token token) {
        token.Refresh(token);
        // This has to come first, since the request for the user data takes its id from
        // LastLoggedInUserId().
        access->SetTokenAndUser(token);
        session->data.userData = Await(service->GetUserData(access->LastLoggedInUserId()).Last());
        session->Save();
        const User& user = session->data.userData.user.value();
        access->AddUserToSharedKeystore(
            {.username = user.username,
             .uuid = user.uuid,
             .oauth = SharedLoginOauthData{0, token.id_token, token.device_secret},
             .environment = "production"},
            false);
    }

    /// Where the latest page sends the browser once the parent has filled it in.
    std::string Redirect(const std::string& email = "ada@example.org") {
        return server.SignIn(Device::openedUrls().back(), email);
    }

    void SignIn(const std::string& email = "ada@example.org") {
        // Login opens the page that Redirect reads, so it must start first, and it is awaited only
        // after the deep link that ends it.
        const auto login = access->Login();
        Device::onDeepLink.Raise(Redirect(email));
        Complete(Await(login).value());
    }

    SharedLoginUsersList Keystore() { return access->GetUsersFromSharedKeystore(true, false, ""); }

    /// Gives the message of the task's failure, which must be an E.
    template <class E, class T>
    std::string FailureOf(Task<T> task) try {
        Await(std::move(task));
        // An ordinary text, so that a comparison with the expected message fails when the task
        // succeeds.
        return "no failure";
    } catch (const E& error) {
        return error.what();
    }

    // Members are initialized in this order: server refers into backend, and settings are read
    // from server.
    Backend backend;
    AccountService& server = backend.Add<AccountService>();
    std::shared_ptr<BackendSettings> settings =
        std::make_shared<BackendSettings>(ReadJson<BackendSettings>(server.Settings()));
    std::shared_ptr<Session> session;
    std::shared_ptr<Children> children;
    std::shared_ptr<LoginAccessControllerProxy> access;
    std::shared_ptr<IZevrinFamilyService> service;
    std::vector<std::string> failures;

private:
    void Install() {
        // The keystore lies at the same path at every start, so its users outlast a Restart, even
        // one with another data directory.
        SharedKeystore::UseFile(temporaryFolder() / "shared" / "keystore.json");
        session = std::make_shared<Session>(
            std::make_shared<ORVO::Persistence::DataPersistence>("ZevrinFamily"));
        children = std::make_shared<Children>();
        // The service is given the proxy before the controller behind it exists; the controller is
        // put in below.
        access = std::make_shared<LoginAccessControllerProxy>();
        service = std::make_shared<ZevrinFamilyServiceBackend>(*settings, access, "tracking", 20);
        const auto controller = std::make_shared<LoginAccessController>(
            OAuthSettingsOf(settings),
            std::make_shared<Zevrin::OAuth::OAuthManager>(OAuthSettingsOf(settings)),
            std::make_shared<ORVO::ZevrinSharedLogin::SharedLoginStorage>(), children, session,
            [](const ProfilePtr&) { return std::make_shared<NoSave>(); });
        access->LoginAccessControllerImplementation = controller;
        access->SetAuthenticatorProvider(controller);
        access->AdditionalHeadersParameters().Set(trackingHeader, "tracking");
        access->onFailedAuthentication().Subscribe(
            AppLifetime(), [this](const std::string& error) { failures.push_back(error); });
        // Comes last, once the controller is in place and failures are being recorded.
        access->LoadSession();
    }

    void Uninstall() {
        service.reset();
        access.reset();
        children.reset();
    }
};
