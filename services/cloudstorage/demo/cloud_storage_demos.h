#pragma once

#include <memory>
#include <string>

#include "platform/scene/behaviour.h"
#include "services/cloudstorage/cloud_storage_config.h"
#include "services/cloudstorage/cloud_storage_service.h"

// Two components for trying a storage deployment by hand. They tell the log what happens.

namespace Zevrin::CloudStorage {

/// What the demos store: the raw pixels, under the name.
struct DemoImage {
    std::string name;
    std::string pixels;
};

namespace FrontEndProxy::Demo {

/// The front end's operations, for buttons to start. Any number may run at once.
class CloudStorageFrontEndProxyServiceDemo final : public Behaviour {
public:
    std::string token;
    DemoImage imageToUpload;
    std::shared_ptr<Config::CloudStorageScriptableConfig> scriptableConfig;
    Config::CloudStorageConfig::StagingPhase stagingPhase{};

    Task<> Upload();
    Task<> Download();
    Task<> Peek();
    Task<> List();
    Task<> Delete();

private:
    void OnCreate() override;
    std::string GetPathToResource() const;

    std::shared_ptr<ICloudStorageService> cloudStorage_;
};

}  // namespace FrontEndProxy::Demo

namespace SasProvider::Demo {

/// Takes one file through its whole life in the blob store, as soon as its scene starts.
class CloudStorageSasServiceDemo final : public Behaviour {
public:
    std::string token;
    std::string cloudStorageUri;
    DemoImage imageToUpload;

private:
    void OnStart() override { StartRoutine(Run()); }
    std::string GetPathToResource() const;

    Routine Run();
    /// These two log a failure and go on.
    Task<> Create();
    Task<> Upload();

    std::shared_ptr<ICloudStorageService> cloudStorage_;
    std::string eTagCache_;
};

}  // namespace SasProvider::Demo

}  // namespace Zevrin::CloudStorage
