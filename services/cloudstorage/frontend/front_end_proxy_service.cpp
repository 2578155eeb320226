/*
 * Carries out the storage operations as JSON requests to a single service. An operation builds its
 * request, awaits the answer through SendRequest and has the matching reader parse it. Before a
 * result leaves, its "identifier" is set from its MD5 hash, so that callers can pass it back in
 * the next update or deletion. Creation has no request of its own and goes through Update.
 */
#include "services/cloudstorage/frontend/front_end_proxy_service.h"

#include "platform/crypto/crypto.h"
#include "platform/storage/json.h"
#include "services/cloudstorage/answer_readers.h"
#include "services/cloudstorage/cloud_storage_utility.h"

namespace Zevrin::CloudStorage::FrontEndProxy {
namespace {

template <class Holder>
Holder PatchMD5HashIdentifier(Holder holder) {
    // The hash is read before the key is set, and metadata without "md5hash" throws ArgumentError.
    // An identifier that the service sent itself is overwritten. As the holder comes by value, the
    // caller's record stays as it was.
    holder.metadata.Set(Constants::MetadataField::Identifier, holder.GetMD5Hash());
    return holder;
}

}  // namespace

Task<UpdateResult> CloudStorageFrontEndProxyServiceBase::Create(CreateRequest create,
                                                                std::string resourcePath,
                                                                Progress progress,
                                                                CancellationToken token) {
    // The order of these fields matters: initializers run from top to bottom, so the digest is
    // taken before the file is moved away. The new file's own digest stands in for the version to
    // replace. The request's content type isn't passed on.
    return Update({.identifier = MD5Utility::CalculateBase64EncodedMD5(create.file),
                   .file = std::move(create.file),
                   .metadata = std::move(create.metadata)},
                  resourcePath, progress, token);
}

Task<ReadResult> CloudStorageFrontEndProxyServiceBase::Read(std::string resourcePath,
                                                            Progress progress,
                                                            CancellationToken token) {
    const HttpResponse answer =
        co_await SendRequest(BuildRequest(resourcePath, "GET"), progress, token);
    // The reader has checked and decoded the file by now, and the patch changes nothing but the
    // metadata.
    co_return PatchMD5HashIdentifier(ParseReadResult(answer.body));
}

Task<UpdateResult> CloudStorageFrontEndProxyServiceBase::Update(UpdateRequest update,
                                                                std::string resourcePath,
                                                                Progress progress,
                                                                CancellationToken token) {
    // Absent metadata turns into an empty map, so the "Metadata" member is sent in either case.
    const MetadataMap metadata = update.metadata.value_or(MetadataMap());
    // Runs before the request is built, so one key such as "ETag" stops the update with nothing
    // sent.
    for (const auto& [key, value] : metadata) CloudStorageUtility::AssertLowerCaseKey(key);

    HttpRequest request = BuildRequest(resourcePath, "POST");
    // The body carries the same identifier under two names. Base64 turns every 3 bytes of the file
    // into 4 characters, so the body is about a third larger than the file.
    request.SetJson(WriteJson(Json{{"File", Crypto::ToBase64(update.file)},
                                   {"Metadata", ToJson(metadata)},
                                   {"Md5HashOfFileToReplace", update.identifier},
                                   {"Identifier", update.identifier}}));
    const HttpResponse answer = co_await SendRequest(std::move(request), progress, token);
    co_return PatchMD5HashIdentifier(ParseUpdateResult(answer.body));
}

// The progress parameter has no name because it isn't used: the request is sent with an empty one.
Task<> CloudStorageFrontEndProxyServiceBase::Delete(std::string resourcePath,
                                                    std::string identifier, Progress,
                                                    CancellationToken token) {
    HttpRequest request = BuildRequest(resourcePath, "DELETE");
    // The version to delete travels in a JSON body, although the method is DELETE.
    request.SetJson(WriteJson(Json{{"Md5HashOfFileToDelete", identifier}}));
    co_await SendRequest(std::move(request), {}, token);
}

Task<MetadataResult> CloudStorageFrontEndProxyServiceBase::GetMetadata(std::string resourcePath,
                                                                       Progress progress,
                                                                       CancellationToken token) {
    const HttpResponse answer =
        co_await SendRequest(BuildRequest("meta/" + resourcePath, "GET"), progress, token);
    co_return PatchMD5HashIdentifier(ParseMetadataResult(answer.body));
}

Task<MetadataListResult> CloudStorageFrontEndProxyServiceBase::GetMetadataList(
    Progress progress, CancellationToken token) {
    // An empty path asks for the list and not for one file.
    const HttpResponse answer = co_await SendRequest(BuildRequest("", "GET"), progress, token);
    const MetadataListResult sent = ParseListResult(answer.body);
    MetadataListResult list;
    // The parsed list is const, so a second one is filled with patched copies in the same order.
    // One entry without "md5hash" makes the whole call fail.
    for (const auto& [name, entry] : sent.inventory)
        list.inventory.Set(name, PatchMD5HashIdentifier(entry));
    co_return list;
}

}  // namespace Zevrin::CloudStorage::FrontEndProxy
