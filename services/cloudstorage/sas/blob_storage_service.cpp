#include "services/cloudstorage/sas/blob_storage_service.h"

#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "platform/text/url.h"
#include "services/cloudstorage/cloud_storage_utility.h"
#include "services/cloudstorage/service.h"

namespace Zevrin::CloudStorage::SasProvider {
namespace {

namespace Field = Constants::MetadataField;

constexpr std::string_view metadataPrefix = "x-ms-meta-";
constexpr const char* ifMatch = "if-match";

std::string PathOf(const std::string& uri) {
    const auto url = Url::Parse(uri);
    return url ? url->path : "";
}

/// The keys that every result has, and then the pairs that were stored with the file.
MetadataMap GenerateMetadata(const std::string& uri, const HttpHeaders& answer) {
    const std::string path = PathOf(uri);
    MetadataMap metadata{{Field::FileName, path.substr(path.rfind('/') + 1)},
                         {Field::Identifier, answer.Get(Field::ETag)}};
    for (const char* name : {Field::ETag, Field::CreatedOn, Field::LastModified, Field::ContentMD5,
                             Field::ContentLength})
        metadata.Set(name, answer.Get(name));
    for (const auto& [name, value] : answer) {
        if (Strings::Contains(name, metadataPrefix))
            metadata.Set(Unicode::ToLower(name.substr(metadataPrefix.size())), value);
    }
    return metadata;
}

/// Stored under one of the keys that every result has, a pair would hide the store's own value.
bool IsReserved(const std::string& key) {
    return GenerateMetadata("", {}).Contains(key);
}

}  // namespace

HttpRequest BlobStorageService::BuildRequest(std::string method, std::string uri,
                                             HttpHeaders headers) const {
    for (const auto& [name, value] : headers) {
        if (CloudStorageUtility::HasControlCharacters(name + value) ||
            Strings::Contains(name, ":")) {
            throw ArgumentError("This cannot be sent as a header: " + Url::EscapeData(name));
        }
    }
    return {.method = std::move(method),
            .url = std::move(uri),
            .headers = std::move(headers),
            .timeoutSeconds = static_cast<float>(timeout_)};
}

Task<UpdateResult> BlobStorageService::Create(CreateRequest create, std::string uri,
                                              Progress progress, CancellationToken token) {
    return PutRequest(std::move(create), uri, {}, progress, token);
}

Task<UpdateResult> BlobStorageService::Update(UpdateRequest update, std::string uri,
                                              Progress progress, CancellationToken token) {
    if (Strings::IsBlank(update.identifier)) throw ArgumentError("Identifier can't be null.");
    co_return co_await PutRequest({std::move(update.file), update.contentType, update.metadata},
                                  uri, {{ifMatch, update.identifier}}, progress, token);
}

Task<UpdateResult> BlobStorageService::PutRequest(CreateRequest content, std::string uri,
                                                  HttpHeaders headers, Progress progress,
                                                  CancellationToken token) {
    if (Strings::IsBlank(content.contentType))
        throw ArgumentError("ContentType cannot be null or empty!");
    const MetadataMap custom = content.metadata.value_or(MetadataMap());
    headers.Set(Field::ContentMD5, MD5Utility::CalculateBase64EncodedMD5(content.file));
    for (const auto& [key, value] : custom) {
        CloudStorageUtility::AssertLowerCaseKey(key);
        if (IsReserved(key))
            throw ArgumentError("The metadata key \"" + key + "\" is the store's own");
        headers.Set(std::string(metadataPrefix) + key, value.value_or(""));
    }
    headers.Set("x-ms-blob-type", "BlockBlob");
    headers.Set("Content-Type", content.contentType);

    HttpRequest request = BuildRequest("PUT", uri, std::move(headers));
    request.body = std::move(content.file);
    const HttpResponse answer = co_await SendRequest(std::move(request), progress, token);

    UpdateResult result{{GenerateMetadata(uri, answer.headers)}, PathOf(uri)};
    for (const auto& [key, value] : custom) result.metadata.Set(key, value);
    co_return result;
}

Task<ReadResult> BlobStorageService::Read(std::string uri, Progress progress,
                                          CancellationToken token) {
    HttpResponse answer = co_await SendRequest(BuildRequest("GET", uri), progress, token);
    co_return ReadResult{{GenerateMetadata(uri, answer.headers)}, std::move(answer.body)};
}

Task<MetadataResult> BlobStorageService::GetMetadata(std::string uri, Progress progress,
                                                     CancellationToken token) {
    const HttpResponse answer = co_await SendRequest(BuildRequest("HEAD", uri), progress, token);
    co_return MetadataResult{{GenerateMetadata(uri, answer.headers)}};
}

Task<> BlobStorageService::Delete(std::string uri, std::string identifier, Progress progress,
                                  CancellationToken token) {
    if (Strings::IsBlank(identifier)) throw ArgumentError("identifier can't be null.");
    co_await SendRequest(BuildRequest("DELETE", uri, {{ifMatch, identifier}}), progress, token);
}

}  // namespace Zevrin::CloudStorage::SasProvider
