/*
 * Keeps files in memory and serves them as JSON, with the bytes in base64. The constructor's one
 * handler asks for a bearer token and then passes the request on by its method. Replacing or
 * deleting a file takes the MD5 digest of the bytes now stored, so a client with an outdated copy
 * gets 412 and changes nothing.
 */
#include "tests/backend/storage_front_end.h"

#include "platform/crypto/crypto.h"
#include "platform/storage/json.h"

namespace {

// In a GET, "meta/a/b" asks for the metadata of "a/b" alone.
constexpr std::string_view metaPrefix = "meta/";

BackendResponse Answer(const Json& json) {
    return BackendResponse::Json(WriteJson(json));
}

// The text is compared as JSON, so a null or a number matches neither form and counts as a wrong
// digest.
bool IsDigestOf(const StorageFrontEnd::File& file, const Json& text) {
    const std::string digest = Crypto::Md5(file.bytes);
    return text == Crypto::ToBase64(digest) || text == Crypto::ToHex(digest);
}

}  // namespace

StorageFrontEnd::StorageFrontEnd(Backend& backend) {
    for (const char* method : {"GET", "POST", "DELETE"}) {
        backend.Route(method, "/v1/storage/(.*)",
                      [this](const BackendRequest& request) -> BackendResponse {
                          if (BearerTokenOf(request).empty()) return {401, "Unknown token"};
                          if (request.method == "POST")
                              return Post(request.groups[0], request.body);
                          if (request.method == "DELETE")
                              return Delete(request.groups[0], request.body);
                          return Get(request.groups[0]);
                      });
    }
}

BackendResponse StorageFrontEnd::Get(const std::string& endpoint) const {
    // The bare address lists the metadata of the stored files by path, without their bytes.
    if (endpoint.empty()) {
        Json inventory = Json::object();
        for (const auto& [path, file] : files) inventory[path] = file.metadata;
        return Answer({{"Inventory", inventory}});
    }
    const bool metadataOnly = endpoint.starts_with(metaPrefix);
    const auto found = files.find(endpoint.substr(metadataOnly ? metaPrefix.size() : 0));
    if (found == files.end()) return {404, "No such file"};
    const File& file = found->second;
    if (metadataOnly) return Answer(file.metadata);
    return Answer({{"File", Crypto::ToBase64(file.bytes)}, {"Metadata", file.metadata}});
}

BackendResponse StorageFrontEnd::Post(const std::string& path, const std::string& body) {
    const Json update = ParseJson(body);
    // The digest is read only when the path is taken, so a new file needs none, while a
    // replacement that lacks the field throws.
    if (files.contains(path) && !IsDigestOf(files.at(path), update.at("Md5HashOfFileToReplace")))
        return {412, "The digest does not match"};

    // Bad base64 or a missing field throws here, before the map is touched, so the old file stays.
    File file{Crypto::FromBase64(update.at("File").get<std::string>()).value(),
              update.at("Metadata").get<StoredMetadata>()};
    // Replaces any md5hash that the client sent, so the stored one fits the bytes and can be sent
    // back for the next change.
    file.metadata["md5hash"] = Crypto::ToBase64(Crypto::Md5(file.bytes));
    files[path] = file;
    return Answer({{"PathToResource", path}, {"Metadata", file.metadata}});
}

BackendResponse StorageFrontEnd::Delete(const std::string& path, const std::string& body) {
    // Looked up before the body is parsed, so a missing file gives 404 whatever the body holds.
    if (!files.contains(path)) return {404, "No such file"};
    if (!IsDigestOf(files.at(path), ParseJson(body).at("Md5HashOfFileToDelete")))
        return {412, "The digest does not match"};
    files.erase(path);
    return {204};
}
