#pragma once

#include <string>

#include "platform/storage/json_fwd.h"

/// The game's part of the settings file: where its services are. As shipped all are empty, and a
/// request to an empty address is never sent.
struct ServiceSettings {
    /// Fetched to tell whether the device is online. Without it, the game takes itself for offline.
    std::string heartbeatUrl;
    /// These three are base addresses, ending in "/".
    std::string webApiUrl;
    std::string tumoCloudServiceUrl;
    std::string localHostUrl;

    /// Base addresses of the service that knows the latest version of each language pack. Without
    /// one, `languagePackLatestVersionUrl` is asked.
    std::string languagePackServiceUrl;
    std::string languagePackStagingServiceUrl;
    /// See BuildVariation.
    std::string languagePackUrl;
    std::string languagePackMetaUrl;
    std::string languagePackLatestVersionUrl;
    std::string diagnosticsUrl;

    /// RSA keys in XML, for RSAEncrypt.
    std::string publicKeyFile;
    std::string privateKeyFile;

    /// Those of this run. A test may change them.
    static ServiceSettings& current();

    void Describe(JsonFields& f);
};
