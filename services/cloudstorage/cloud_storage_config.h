#pragma once

#include <string>

#include "platform/scene/resources.h"
#include "platform/storage/json_fwd.h"

namespace Zevrin::CloudStorage::Config {

/// Where the storage services are in each phase of staging, and which phase this is.
struct CloudStorageConfig {
    enum class StagingPhase { Local, Development, Production };

    /// Set while the app runs, and never stored.
    std::string authToken;
    StagingPhase stagingPhase = StagingPhase::Local;
    std::string localUri;
    std::string developmentUri;
    std::string productionUri;

    const std::string& uri() const { return GetUri(stagingPhase); }
    const std::string& GetUri(StagingPhase phase) const;

    void Describe(JsonFields& f);
};

/// The same as a data asset.
class CloudStorageScriptableConfig final : public DataAsset, public CloudStorageConfig {
public:
    /// Of the one that holds what the settings file says.
    static constexpr const char* resourcePath = "CloudStorageConfig";

    explicit CloudStorageScriptableConfig(CloudStorageConfig config)
        : CloudStorageConfig(std::move(config)) {}
};

}  // namespace Zevrin::CloudStorage::Config
