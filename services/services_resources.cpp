#include "services/services_resources.h"

#include "platform/scene/resources.h"
#include "services/cloudstorage/stubs/cloud_storage_stub.h"
#include "services/library_settings.h"
#include "services/views/spinners/spinner_templates.h"

void AddServicesResources(const LibrarySettings& settings) {
    using namespace Quillnest::Views::Spinners;
    using Zevrin::CloudStorage::Config::CloudStorageScriptableConfig;
    using Zevrin::CloudStorage::Stubs::CloudStorageScriptableStub;

    LibrarySettings::current() = settings;
    AnalyticsClient::instance().settings = settings.analytics;

    Resources::AddTemplate(largeSpinnerPath, BuildLargeSpinner);
    Resources::AddTemplate(smallSpinnerPath, BuildSmallSpinner);
    Resources::AddAsset(CloudStorageScriptableConfig::resourcePath, [] {
        return std::make_shared<CloudStorageScriptableConfig>(
            LibrarySettings::current().cloudStorage);
    });
    Resources::AddAsset(CloudStorageScriptableStub::resourcePath,
                        [] { return std::make_shared<CloudStorageScriptableStub>(); });
}
