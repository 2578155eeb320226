/*
 * Picks the service address for a phase of staging and lists the settings that go to and from
 * JSON.
 */
#include "services/cloudstorage/cloud_storage_config.h"

#include "platform/storage/json.h"

namespace Zevrin::CloudStorage::Config {

const std::string& CloudStorageConfig::GetUri(StagingPhase phase) const {
    if (phase == StagingPhase::Production) return productionUri;
    return phase == StagingPhase::Development ? developmentUri : localUri;
}

// The token is left out of this list, which is what keeps it out of the JSON.
void CloudStorageConfig::Describe(JsonFields& f) {
    f.ByName("stagingPhase", stagingPhase);
    f("localUri", localUri);
    f("developmentUri", developmentUri);
    f("productionUri", productionUri);
}

}  // namespace Zevrin::CloudStorage::Config
