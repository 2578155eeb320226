/*
 * Drives two storage services by hand and writes each outcome to the log. The front end's
 * component makes its client when it is created, and its operations can then be started one by
 * one. The blob store's component runs a fixed sequence of create, update, read, list and delete,
 * and carries the stored version from one step to the next in eTagCache_. Both send the raw pixels
 * under a path made from the image's name.
 */
#include "services/cloudstorage/demo/cloud_storage_demos.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/storage/json.h"
#include "platform/text/unicode.h"
#include "platform/text/url.h"
#include "services/cloudstorage/cloud_storage_utility.h"
#include "services/cloudstorage/frontend/front_end_proxy_service.h"
#include "services/cloudstorage/sas/cloud_storage_sas_service.h"

namespace Zevrin::CloudStorage {
namespace {

// Progress comes as a fraction: 0.5 is logged as "50.00 %".
void Report(float progress) {
    Log::Info("Progress: {:.2f} %", progress * 100);
}

void LogMetadata(const MetadataHolder& holder) {
    // An absent value is logged like an empty one.
    for (const auto& [key, value] : holder.metadata) Log::Info("{} : {}", key, value.value_or(""));
}

void LogFile(const ReadResult& result) {
    Log::Info("File: {} bytes", result.file.size());
    LogMetadata(result);
}

void LogInventory(const MetadataListResult& list) {
    // Gathers the whole list into one JSON object, with a file's name as the key and its metadata
    // as the value, so that it makes a single log entry.
    Json inventory = Json::object();
    for (const auto& [name, entry] : list.inventory) inventory[name] = ToJson(entry.metadata);
    Log::Info(WriteJson(inventory));
}

}  // namespace

namespace FrontEndProxy::Demo {

void CloudStorageFrontEndProxyServiceDemo::OnCreate() {
    // The token and the address are read once, here. A later change to token, stagingPhase or the
    // config doesn't reach the client. The phase is the component's own and not the one that the
    // config holds, and scriptableConfig must be set by now.
    cloudStorage_ = std::make_shared<CloudStorageFrontEndProxyWithAuthTokenService>(
        token, scriptableConfig->GetUri(stagingPhase));
}

std::string CloudStorageFrontEndProxyServiceDemo::GetPathToResource() const {
    // Escaping keeps the name within one segment of the path: "a/b" becomes "profile1/a%2Fb" and
    // not a deeper folder.
    return "profile1/" + Url::EscapeData(imageToUpload.name);
}

Task<> CloudStorageFrontEndProxyServiceDemo::Upload() {
    Log::Info("Uploading to: {}", GetPathToResource());
    const UpdateRequest update{
        .identifier = MD5Utility::CalculateHexEncodedMD5Hash(imageToUpload.pixels),
        .file = imageToUpload.pixels,
        .metadata = MetadataMap{{"additionalprop1", "string"},
                                {"additionalprop2", "string"},
                                {"additionalprop3", "string"}},
    };
    const UpdateResult result = co_await cloudStorage_->Update(update, GetPathToResource(), Report);
    Log::Info("File successfully uploaded to: {}", result.pathToResource);
}

Task<> CloudStorageFrontEndProxyServiceDemo::Download() {
    Log::Info("Downloading file from {}", GetPathToResource());
    LogFile(co_await cloudStorage_->Read(GetPathToResource(), Report));
}

Task<> CloudStorageFrontEndProxyServiceDemo::Peek() {
    Log::Info("Peek at: {}", GetPathToResource());
    // Asks for the metadata alone, so the file itself isn't transferred.
    Log::Info(WriteJson((co_await cloudStorage_->GetMetadata(GetPathToResource())).metadata));
}

Task<> CloudStorageFrontEndProxyServiceDemo::List() {
    Log::Info("Listing files in cloud storage");
    LogInventory(co_await cloudStorage_->GetMetadataList());
}

Task<> CloudStorageFrontEndProxyServiceDemo::Delete() {
    Log::Info("Deleting file at {}", GetPathToResource());
    // Hands the service's task straight to the caller, who sees its failure when awaiting it. The
    // log line above is written before the deletion starts.
    return cloudStorage_->Delete(GetPathToResource(),
                                 MD5Utility::CalculateHexEncodedMD5Hash(imageToUpload.pixels));
}

}  // namespace FrontEndProxy::Demo

namespace SasProvider::Demo {

std::string CloudStorageSasServiceDemo::GetPathToResource() const {
    // Lower case applies to the app's identifier alone. The image's name keeps its case, so two
    // names that differ in case give two paths.
    return Unicode::ToLower(Device::app().identifier) + "/profile1/" +
           Url::EscapeData(imageToUpload.name);
}

Routine CloudStorageSasServiceDemo::Run() {
    cloudStorage_ = CloudStorageSasService::WithAuthToken(token, cloudStorageUri);
    // Create must come before Upload, which passes the version that Create has cached. Since both
    // catch their errors, the steps below run even if these fail.
    co_await Create();
    co_await Upload();
    Log::Info("Try Download");
    // From here on an error isn't caught in this routine: it ends the run, and the later steps,
    // deletion included, don't happen.
    LogFile(co_await cloudStorage_->Read(GetPathToResource()));
    Log::Info("Try Get Metadata");
    LogMetadata(co_await cloudStorage_->GetMetadata(GetPathToResource()));
    Log::Info("Try List");
    LogInventory(co_await cloudStorage_->GetMetadataList());
    Log::Info("Try Delete");
    // Passes the version that the last successful write left in the cache.
    co_await cloudStorage_->Delete(GetPathToResource(), eTagCache_);
}

Task<> CloudStorageSasServiceDemo::Create() try {
    Log::Info("Try Create");
    const CreateRequest create{
        .file = imageToUpload.pixels,
        .metadata = MetadataMap{{"additionalprop1", "string1"},
                                {"additionalprop2", "string2"},
                                {"additionalprop3", "string3"}},
    };
    Log::Info("Uploading to: {}", GetPathToResource());
    const UpdateResult result = co_await cloudStorage_->Create(create, GetPathToResource());
    Log::Info("File successfully created.");
    LogMetadata(result);
    // Reached only on success. After a failure the cache keeps what it held before, which on a
    // first run is an empty text.
    eTagCache_ = result.GetETag();
} catch (const Error&) {
    Log::Exception();
}

Task<> CloudStorageSasServiceDemo::Upload() try {
    Log::Info("Try Upload");
    const UpdateRequest update{
        .identifier = eTagCache_,
        .file = imageToUpload.pixels,
        .metadata = MetadataMap{{"additionalprop4", "string4"},
                                {"additionalprop5", "string5"},
                                {"additionalprop6", "string6"}},
    };
    Log::Info("Uploading to: {}", GetPathToResource());
    const UpdateResult result = co_await cloudStorage_->Update(update, GetPathToResource());
    Log::Info("File successfully uploaded.");
    LogMetadata(result);
    // The update has made a new version, so the cached one is replaced before the deletion needs
    // it.
    eTagCache_ = result.GetIdentifier();
} catch (const Error&) {
    Log::Exception();
}

}  // namespace SasProvider::Demo

}  // namespace Zevrin::CloudStorage
