/*
 * Gives access to the run's one set of service addresses and key files, and lists its fields by
 * their JSON keys.
 */
#include "game/foundation/config/service_settings.h"

#include "platform/core/static.h"
#include "platform/storage/json.h"

// Returned by reference, so a change made through it is seen by whoever asks afterwards.
ServiceSettings& ServiceSettings::current() {
    static Static<ServiceSettings> settings;
    return *settings;
}

void ServiceSettings::Describe(JsonFields& f) {
    f("heartbeatUrl", heartbeatUrl);
    f("webApiUrl", webApiUrl);
    f("tumoCloudServiceUrl", tumoCloudServiceUrl);
    f("localHostUrl", localHostUrl);
    f("languagePackServiceUrl", languagePackServiceUrl);
    f("languagePackStagingServiceUrl", languagePackStagingServiceUrl);
    f("languagePackUrl", languagePackUrl);
    f("languagePackMetaUrl", languagePackMetaUrl);
    f("languagePackLatestVersionUrl", languagePackLatestVersionUrl);
    f("diagnosticsUrl", diagnosticsUrl);
    f("publicKeyFile", publicKeyFile);
    f("privateKeyFile", privateKeyFile);
}
