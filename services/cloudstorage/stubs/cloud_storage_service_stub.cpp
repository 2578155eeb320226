#include "services/cloudstorage/stubs/cloud_storage_service_stub.h"

#include <fmt/format.h>

#include "services/cloudstorage/cloud_storage_utility.h"

namespace Zevrin::CloudStorage::Stubs {
namespace {

using CloudStorageUtility::AssertRequestBodySize;
using CloudStorageUtility::AssertUriLength;
using enum HttpStatusCode;

constexpr float progressStepSeconds = 0.05f;
constexpr int transferSteps = 20;
constexpr int metadataSteps = 10;

Task<> EmulateProgress(int steps, Progress progress, CancellationToken token) {
    for (int step = 1; progress && step <= steps; step++) {
        co_await Seconds(progressStepSeconds, token);
        progress(static_cast<float>(step) / static_cast<float>(steps));
    }
}

template <class... Args>
[[noreturn]] void Refuse(HttpStatusCode status, fmt::format_string<Args...> format,
                         Args&&... args) {
    throw CloudStorageBackendException(status, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

Wait CloudStorageServiceStub::EmulateNetwork(CancellationToken token) {
    NetworkStub& network = *networkStub;
    if (network.networkError) {
        network.networkError = !network.singleError;
        throw CloudStorageNetworkException("Simulated network error");
    }
    if (const HttpStatusCode status = network.httpStatusCode; !IsSuccessStatusCode(status)) {
        if (network.singleError) network.httpStatusCode = OK;
        throw CloudStorageBackendException(status, EnumName(status));
    }
    return Seconds(network.delay, std::move(token));
}

Task<UpdateResult> CloudStorageServiceStub::Create(CreateRequest create, std::string resourcePath,
                                                   Progress progress, CancellationToken token) {
    AssertUriLength(resourcePath);
    AssertRequestBodySize(create.file);
    co_await EmulateNetwork(token);
    if (storageStub_->Contains(resourcePath, authToken))
        Refuse(Forbidden, "Resource {} of user {} is already created", resourcePath, authToken);

    const auto resource = std::make_shared<CloudStorageStub::Resource>();
    resource->authToken = authToken;
    resource->path = resourcePath;
    resource->metadata = create.metadata.value_or(MetadataMap());
    resource->Write(std::move(create.file), UtcNow(), true);
    storageStub_->Add(resource);

    UpdateResult result{{resource->metadata}, resourcePath};
    co_await EmulateProgress(transferSteps, progress, token);
    co_return result;
}

Task<ReadResult> CloudStorageServiceStub::Read(std::string resourcePath, Progress progress,
                                               CancellationToken token) {
    AssertUriLength(resourcePath);
    co_await EmulateNetwork(token);
    const auto resource = storageStub_->Get(resourcePath, authToken);
    if (!resource) Refuse(NotFound, "Resource {} not found for user {}", resourcePath, authToken);

    co_await EmulateProgress(transferSteps, progress, token);
    co_return ReadResult{{resource->metadata}, resource->data};
}

Task<UpdateResult> CloudStorageServiceStub::Update(UpdateRequest update, std::string resourcePath,
                                                   Progress progress, CancellationToken token) {
    AssertUriLength(resourcePath);
    AssertRequestBodySize(update.file);
    co_await EmulateNetwork(token);
    const auto resource = storageStub_->Get(resourcePath, authToken);
    if (!resource) Refuse(NotFound, "Resource {} of user {} not found", resourcePath, authToken);
    if (update.identifier != resource->identifier)
        Refuse(PreconditionFailed, "Resource {} of user {} cannot be replace: md5 do not match",
               resourcePath, authToken);

    if (update.metadata) resource->metadata = *update.metadata;
    resource->Write(std::move(update.file), UtcNow(), false);

    UpdateResult result{{resource->metadata}, resourcePath};
    co_await EmulateProgress(transferSteps, progress, token);
    co_return result;
}

Task<> CloudStorageServiceStub::Delete(std::string resourcePath, std::string identifier, Progress,
                                       CancellationToken token) {
    AssertUriLength(resourcePath);
    co_await EmulateNetwork(token);
    if (!storageStub_->Get(resourcePath))
        Refuse(PreconditionFailed, "Resource {} not found for token", resourcePath);
    const auto resource = storageStub_->Get(resourcePath, authToken);
    if (!resource) Refuse(Unauthorized, "Unauthorized resource {} for token", resourcePath);
    if (identifier != resource->identifier)
        Refuse(PreconditionFailed, "Cannot delete because resource {} md5 does not match",
               resourcePath);
    storageStub_->Remove(resource);
}

Task<MetadataResult> CloudStorageServiceStub::GetMetadata(std::string resourcePath,
                                                          Progress progress,
                                                          CancellationToken token) {
    AssertUriLength(resourcePath);
    co_await EmulateNetwork(token);
    const auto resource = storageStub_->Get(resourcePath, authToken);
    if (!resource) Refuse(NotFound, "Resource {} not found", resourcePath);

    co_await EmulateProgress(metadataSteps, progress, token);
    co_return MetadataResult{{resource->metadata}};
}

Task<MetadataListResult> CloudStorageServiceStub::GetMetadataList(Progress progress,
                                                                  CancellationToken token) {
    co_await EmulateNetwork(token);
    MetadataListResult list;
    for (const auto& resource : storageStub_->GetResources(authToken))
        list.inventory.Set(resource->path, {{resource->metadata}});
    co_await EmulateProgress(transferSteps, progress, token);
    co_return list;
}

}  // namespace Zevrin::CloudStorage::Stubs
