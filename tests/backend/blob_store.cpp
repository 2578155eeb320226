/*
 * Keeps named blobs in memory and serves them over HTTP at signed addresses. Sign makes an address
 * for one name and one permission; Answer checks the signature, the blob's existence and any
 * If-Match before it reads, deletes or passes an upload on to Put. Put and List take no lock, so
 * code outside a route should hold the back end's.
 */
#include "tests/backend/blob_store.h"

#include <chrono>

#include <fmt/format.h>

#include "platform/calendar/date_time.h"
#include "platform/crypto/crypto.h"
#include "platform/text/strings.h"
#include "platform/text/url.h"

namespace {

constexpr std::string_view metadataPrefix = "x-ms-meta-";

BackendResponse Refusal(int status, std::string_view code) {
    return {status,
            fmt::format("<Error><Code>{}</Code></Error>", code),
            {{"Content-Type", "application/xml"}}};
}

/// Not by the app's calendar, which routes must leave alone.
std::string Now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(sinceEpoch / std::chrono::milliseconds(1)).ToRfc1123();
}

}  // namespace

// The random secret ties addresses to this store: another one refuses them.
BlobStore::BlobStore(Backend& backend)
    : url_(backend.url("/blobs/")), secret_(Crypto::RandomBytes(16)) {
    // HEAD arrives by the GET route and is treated as a read.
    for (const char* method : {"GET", "PUT", "DELETE"}) {
        backend.Route(method, "/blobs/(.+)",
                      [this](const BackendRequest& request) { return Answer(request); });
    }
}

const BlobStore::Blob& BlobStore::Put(const std::string& name, std::string bytes,
                                      StoredMetadata metadata) {
    // The counter is shared by all blobs and grows with each Put, so new content gets a new ETag.
    // Version 31 gives "0x1F", quotes included.
    HttpHeaders headers{{"ETag", fmt::format("\"0x{:X}\"", ++versions_)},
                        {"Last-Modified", Now()},
                        {"Content-MD5", Crypto::ToBase64(Crypto::Md5(bytes))}};
    // The digest had to be made before this moves the bytes away. Old metadata is replaced, not
    // merged.
    return blobs[name] = {std::move(bytes), std::move(metadata), std::move(headers)};
}

std::string BlobStore::Sign(const std::string& name, char permission) {
    // Slashes are put back so that a name with folders remains a path.
    return url_ + Strings::Replace(Url::EscapeData(name), "%2F", "/") +
           "?sig=" + Signature(name, permission);
}

std::string BlobStore::Signature(const std::string& name, char permission) const {
    // Since the permission is hashed in, an address for reading cannot be used to write.
    return Crypto::ToHex(Crypto::Sha256(name + permission + secret_));
}

std::map<std::string, StoredMetadata> BlobStore::List() const {
    std::map<std::string, StoredMetadata> list;
    for (const auto& [name, blob] : blobs) list[name] = blob.metadata;
    return list;
}

BackendResponse BlobStore::Answer(const BackendRequest& request) {
    const std::string& name = request.groups[0];
    const auto allows = [&](char permission) {
        return request.query.contains("sig") &&
               request.query.at("sig") == Signature(name, permission);
    };
    const auto found = blobs.find(name);
    const bool exists = found != blobs.end();
    const bool puts = request.method == "PUT";
    const bool deletes = request.method == "DELETE";

    // "w" may create or replace, but "c" only creates: its second PUT to a name gets a 403.
    const bool allowed =
        puts ? allows('w') || (allows('c') && !exists) : allows(deletes ? 'd' : 'r');
    if (!allowed) return Refusal(403, "AuthorizationPermissionMismatch");
    if (!exists && !puts) return Refusal(404, "BlobNotFound");
    const auto guard = request.headers.Get("If-Match");
    // A missing blob fails any If-Match, even for a PUT. Testing that first also keeps found from
    // being read at the end.
    if (guard && (!exists || guard != found->second.headers.Get("ETag")))
        return Refusal(412, "ConditionNotMet");

    if (puts) return Upload(name, request);
    if (deletes) {
        blobs.erase(found);
        return {202};
    }
    const Blob& blob = found->second;
    BackendResponse response{200, blob.bytes, blob.headers};
    for (const auto& [key, value] : blob.metadata)
        response.headers.Add(std::string(metadataPrefix) + key, value);
    return response;
}

BackendResponse BlobStore::Upload(const std::string& name, const BackendRequest& request) {
    if (request.headers.Get("x-ms-blob-type") != "BlockBlob")
        return Refusal(400, "MissingRequiredHeader");
    const auto digest = request.headers.Get("Content-MD5");
    // Checked before Put, so a damaged upload leaves the old blob in place. The digest is
    // optional.
    if (digest && digest != Crypto::ToBase64(Crypto::Md5(request.body)))
        return Refusal(400, "Md5Mismatch");

    StoredMetadata metadata;
    for (const auto& [header, value] : request.headers) {
        if (header.starts_with(metadataPrefix))
            metadata[header.substr(metadataPrefix.size())] = value;
    }
    // The client gets the new ETag at once and can use it in its next If-Match.
    return {201, {}, Put(name, request.body, std::move(metadata)).headers};
}
