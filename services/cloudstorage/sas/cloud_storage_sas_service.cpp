#include "services/cloudstorage/sas/cloud_storage_sas_service.h"

namespace Zevrin::CloudStorage::SasProvider {

std::shared_ptr<CloudStorageSasService> CloudStorageSasService::WithAuthToken(std::string token,
                                                                              std::string uri,
                                                                              int timeout) {
    return std::make_shared<CloudStorageSasService>(
        std::make_shared<SasProviderWithAuthTokenService>(std::move(token), std::move(uri),
                                                          timeout),
        std::make_shared<BlobStorageService>(timeout));
}

Task<UpdateResult> CloudStorageSasService::Create(CreateRequest create, std::string resourcePath,
                                                  Progress progress, CancellationToken token) {
    const SasResult grant = co_await grants_->RequestCreateAccess(resourcePath, progress, token);
    co_return co_await blobs_->Create(std::move(create), grant.token, progress, token);
}

Task<ReadResult> CloudStorageSasService::Read(std::string resourcePath, Progress progress,
                                              CancellationToken token) {
    const SasResult grant = co_await grants_->RequestReadAccess(resourcePath, progress, token);
    co_return co_await blobs_->Read(grant.token, progress, token);
}

Task<UpdateResult> CloudStorageSasService::Update(UpdateRequest update, std::string resourcePath,
                                                  Progress progress, CancellationToken token) {
    const SasResult grant = co_await grants_->RequestWriteAccess(resourcePath, progress, token);
    co_return co_await blobs_->Update(std::move(update), grant.token, progress, token);
}

Task<> CloudStorageSasService::Delete(std::string resourcePath, std::string identifier,
                                      Progress progress, CancellationToken token) {
    const SasResult grant = co_await grants_->RequestDeleteAccess(resourcePath, progress, token);
    co_await blobs_->Delete(grant.token, identifier, progress, token);
}

Task<MetadataResult> CloudStorageSasService::GetMetadata(std::string resourcePath,
                                                         Progress progress,
                                                         CancellationToken token) {
    const SasResult grant = co_await grants_->RequestReadAccess(resourcePath, progress, token);
    co_return co_await blobs_->GetMetadata(grant.token, progress, token);
}

Task<MetadataListResult> CloudStorageSasService::GetMetadataList(Progress progress,
                                                                 CancellationToken token) {
    return grants_->ListAll(progress, token);
}

}  // namespace Zevrin::CloudStorage::SasProvider
