#include "family/accounts/backend/backend_settings.h"

#include "platform/core/enum_names.h"
#include "platform/core/static.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"

namespace {

Static<BackendSettings> configured;

/// Refuses what would only show later, as a malformed address.
void Check(const BackendSettings& settings, const JsonFields& f) {
    for (const auto& [name, page] : {std::pair("loginEndPoint", settings.loginEndPoint),
                                     std::pair("signupEndPoint", settings.signupEndPoint)}) {
        if (!page.empty() && !Strings::Contains(page, "?")) f.Fail(name, "must carry a query");
    }
    if (settings.userDataEndPoint.ends_with('/')) {
        f.Fail("userDataEndPoint", "must not end with \"/\"");
    }
    const std::string& pattern = settings.environmentDomainPattern;
    if (!pattern.empty() && !settings.productionDomain.empty() &&
        (!Strings::Contains(pattern, "{0}") ||
         Strings::Contains(pattern, settings.productionDomain))) {
        f.Fail("environmentDomainPattern", "must hold \"{0}\", and not the production domain");
    }
}

}  // namespace

BackendSettings& BackendSettings::current() {
    return *configured;
}

void BackendSettings::SetBackendEnvironment(BackendEnvironment environment) {
    backendEnvironment = environment;
    if (environment != BackendEnvironment::production) UpdateEndPoints(environment);
}

std::string BackendSettings::ConvertEndpoint(const std::string& setting,
                                             BackendEnvironment environment) const {
    if (productionDomain.empty() || environmentDomainPattern.empty()) return setting;
    return Strings::Replace(setting, productionDomain,
                            Strings::Fill(environmentDomainPattern, {EnumName(environment)}));
}

void BackendSettings::UpdateEndPoints(BackendEnvironment environment) {
    for (std::string* address :
         {&loginEndPoint, &signupEndPoint, &authenticateEndPoint, &userDataEndPoint,
          &splitToolEndPoint, &zevrinEventEndPoint, &deleteAccountEndpoint,
          &oauthSettings.authorizationEndpoint, &oauthSettings.tokenEndpoint,
          &oauthSettings.revokeTokenEndpoint}) {
        *address = ConvertEndpoint(*address, environment);
    }
    if (environment == BackendEnvironment::stage) {
        cdnEndpoint = ConvertEndpoint(cdnEndpoint, environment);
    }
}

void BackendSettings::Describe(JsonFields& f) {
    f.ByName("backendEnvironment", backendEnvironment);
    f("loginEndPoint", loginEndPoint);
    f("signupEndPoint", signupEndPoint);
    f("userDataEndPoint", userDataEndPoint);
    f("authenticateEndPoint", authenticateEndPoint);
    f("splitToolEndPoint", splitToolEndPoint);
    f("zevrinEventEndPoint", zevrinEventEndPoint);
    f("deleteAccountEndpoint", deleteAccountEndpoint);
    f("usernameAvailableEndPoint", usernameAvailableEndPoint);
    f("oauthSettings", oauthSettings);
    f("cdnEndpoint", cdnEndpoint);
    f("useAnalytics", useAnalytics);
    f("productionDomain", productionDomain);
    f("environmentDomainPattern", environmentDomainPattern);
    f("tokenExchangeAudience", tokenExchangeAudience);
    if (f.isReading()) Check(*this, f);
}
