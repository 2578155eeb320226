#pragma once

#include <string>

#include "family/accounts/backend/backend_environment.h"
#include "family/profiles/system/profile_system_installer.h"
#include "platform/core/static.h"

/// What a tester has chosen before the framework starts.
struct TestSettings {
    using SyncMode = ZevrinFamily::Profiles::ProfileSystemInstaller::SyncMode;

    /// Whether the next three apply.
    bool TestEnvironment = false;
    bool freshStart = false;
    BackendEnvironment backendEnvironment = BackendEnvironment::production;
    SyncMode profileSystemInstallationSyncMode = SyncMode::Synchronized;

    bool useTestAnalytics = false;
    std::string analyticsTestApiKey;
    /// What the stub environment's keystore begins with.
    std::string sharedLoginJsonUsersList;

    /// Forgets the tester's choices. The key and the keystore's text stay.
    void Reset() {
        *this = {.analyticsTestApiKey = analyticsTestApiKey,
                 .sharedLoginJsonUsersList = sharedLoginJsonUsersList};
    }

    static TestSettings& current() {
        static Static<TestSettings> settings;
        return *settings;
    }
};
