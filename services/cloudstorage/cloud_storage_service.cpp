/*
 * Builds two version-blind operations on top of any storage service. Both first ask for the file's
 * metadata to learn its current identifier, then pass that to the call that deletes or replaces
 * it. Parameters are taken by value, so the service and the path stay alive while a coroutine is
 * suspended.
 */
#include "services/cloudstorage/cloud_storage_service.h"

namespace Zevrin::CloudStorage {
namespace {

/// Nothing if there is no such file.
Task<std::optional<std::string>> FindIdentifier(std::shared_ptr<ICloudStorageService> service,
                                                std::string resourcePath, CancellationToken token) {
    try {
        co_return (co_await service->GetMetadata(resourcePath, {}, token)).GetIdentifier();
    } catch (const CloudStorageBackendException& error) {
        // A 404 alone means that there is no file. Other refusals, network failures and metadata
        // without an identifier reach the caller, so that they aren't mistaken for an absent file.
        if (error.statusCode != HttpStatusCode::NotFound) throw;
    }
    co_return std::nullopt;
}

}  // namespace

Task<> SafeDelete(std::shared_ptr<ICloudStorageService> service, std::string resourcePath,
                  CancellationToken token) {
    const auto identifier = co_await FindIdentifier(service, resourcePath, token);
    // With no identifier there is nothing to delete, and the task ends without an error.
    if (identifier) co_await service->Delete(resourcePath, *identifier, {}, token);
}

Task<UpdateResult> CreateOrUpdate(std::shared_ptr<ICloudStorageService> service,
                                  CreateRequest request, std::string resourcePath,
                                  Progress progress, CancellationToken token) {
    const auto identifier = co_await FindIdentifier(service, resourcePath, token);
    if (!identifier)
        co_return co_await service->Create(std::move(request), resourcePath, progress, token);
    // The content type of the request is dropped here, as the update is built from the file and
    // its metadata alone.
    UpdateRequest update{.identifier = *identifier,
                         .file = std::move(request.file),
                         .metadata = std::move(request.metadata)};
    co_return co_await service->Update(std::move(update), resourcePath, progress, token);
}

}  // namespace Zevrin::CloudStorage
