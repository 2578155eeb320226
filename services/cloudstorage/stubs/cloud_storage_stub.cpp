#include "services/cloudstorage/stubs/cloud_storage_stub.h"

#include <algorithm>

#include "platform/storage/json.h"
#include "services/cloudstorage/cloud_storage_utility.h"

namespace Zevrin::CloudStorage::Stubs {

void CloudStorageStub::Resource::Write(std::string bytes, DateTime now, bool isNew) {
    namespace Field = Constants::MetadataField;
    data = std::move(bytes);
    identifier = MD5Utility::CalculateBase64EncodedMD5(data);
    for (const char* key : {Field::Identifier, Field::Md5Hash, Field::ETag, Field::ContentMD5})
        metadata.Set(key, identifier);
    if (isNew) metadata.Set(Field::CreatedOn, now.ToString());
    metadata.Set(Field::LastModified, now.ToString());
    metadata.Set(Field::ContentLength, std::to_string(data.size()));
    metadata.Set(Field::FileName, path.substr(path.rfind('/') + 1));
    metadata.Set(Field::ContentType, "json");
}

void CloudStorageStub::Resource::Describe(JsonFields& f) {
    f("authToken", authToken);
    f("path", path);
    f("data", data);
    f("metadata", metadata);
    // Nobody should have to work out a digest to write a preset.
    if (f.isReading()) Write(data, DateTime::UtcNow(), true);
}

std::shared_ptr<CloudStorageStub::Resource> CloudStorageStub::Get(const std::string& path) const {
    const auto found = std::ranges::find(resources_, path, &Resource::path);
    return found == resources_.end() ? nullptr : *found;
}

std::shared_ptr<CloudStorageStub::Resource> CloudStorageStub::Get(
    const std::string& path, const std::string& authToken) const {
    for (const auto& resource : resources_) {
        if (resource->path == path && resource->authToken == authToken) return resource;
    }
    return nullptr;
}

std::vector<std::shared_ptr<CloudStorageStub::Resource>> CloudStorageStub::GetResources(
    const std::string& authToken) const {
    auto owned = resources_;
    std::erase_if(owned, [&](const auto& resource) { return resource->authToken != authToken; });
    return owned;
}

void CloudStorageStub::Describe(JsonFields& f) {
    f("resources", resources_);
    if (f.isReading()) Remove(nullptr);
}

void CloudStorageScriptableStub::OnLoaded() {
    if (const auto text = Resources::LoadText(resourcePath)) ReadJsonInto(*text, *this);
}

}  // namespace Zevrin::CloudStorage::Stubs
