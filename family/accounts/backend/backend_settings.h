#pragma once

#include <memory>
#include <string>

#include "family/accounts/backend/backend_environment.h"
#include "family/accounts/oauth/oauth_settings.h"

/// The addresses of the family back end: "backend" in the settings file. They are given for
/// production, and a copy is rewritten for the environment of the run. As shipped there are none.
struct BackendSettings {
    BackendEnvironment backendEnvironment = BackendEnvironment::stub;
    /// These two carry a query, which the login screen adds to.
    std::string loginEndPoint;
    std::string signupEndPoint;
    /// Without a final "/".
    std::string userDataEndPoint;
    std::string authenticateEndPoint;
    std::string splitToolEndPoint;
    std::string zevrinEventEndPoint;
    std::string deleteAccountEndpoint;
    std::string usernameAvailableEndPoint;
    Zevrin::OAuth::OAuthSettings oauthSettings;
    std::string cdnEndpoint;
    bool useAnalytics = false;
    /// Such as "zevrin.example" and "zevrin-{0}.example", where "{0}" is the environment's name.
    std::string productionDomain;
    std::string environmentDomainPattern;
    /// The URI of the REST root, as the token exchange names it.
    std::string tokenExchangeAudience;

    /// As configured for this run, not yet rewritten. A test may change them.
    static BackendSettings& current();

    /// Also points the addresses at that environment. Those that another has rewritten stay.
    void SetBackendEnvironment(BackendEnvironment environment);
    std::string ConvertEndpoint(const std::string& setting, BackendEnvironment environment) const;
    static bool UseFullScreenBrowser() { return true; }

    void Describe(JsonFields& f);

private:
    void UpdateEndPoints(BackendEnvironment environment);
};

/// A share in the settings' own record, which sees later changes to it.
inline std::shared_ptr<Zevrin::OAuth::OAuthSettings> OAuthSettingsOf(
    const std::shared_ptr<BackendSettings>& settings) {
    return {settings, &settings->oauthSettings};
}
