#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/resources.h"
#include "platform/storage/json_fwd.h"
#include "services/cloudstorage/metadata.h"

namespace Zevrin::CloudStorage::Stubs {

/// The files of every owner, in memory. Several services may share one.
class CloudStorageStub {
public:
    struct Resource : MetadataHolder {
        /// Names the owner.
        std::string authToken;
        std::string path;
        std::string data;
        std::string identifier;

        /// Takes new bytes, and brings the identifier and the store's keys up to date with them.
        void Write(std::string bytes, DateTime now, bool isNew);

        void Describe(JsonFields& f);
    };

    void Add(std::shared_ptr<Resource> resource) { resources_.push_back(std::move(resource)); }
    void Remove(std::shared_ptr<Resource> resource) { std::erase(resources_, resource); }

    /// The first at that path, whoever owns it. Both give null if there is none.
    std::shared_ptr<Resource> Get(const std::string& path) const;
    std::shared_ptr<Resource> Get(const std::string& path, const std::string& authToken) const;
    bool Contains(const std::string& path, const std::string& authToken) const {
        return Get(path, authToken) != nullptr;
    }
    std::vector<std::shared_ptr<Resource>> GetResources(const std::string& authToken) const;

    auto begin() const { return resources_.begin(); }
    auto end() const { return resources_.end(); }

    void Describe(JsonFields& f);

private:
    std::vector<std::shared_ptr<Resource>> resources_;
};

/// The same as a data asset, which begins with the resources that its JSON file lists:
///
///     {"resources": [{"authToken": "a", "path": "p/app/state", "data": "text", "metadata": {}}]}
class CloudStorageScriptableStub final : public DataAsset, public CloudStorageStub {
public:
    /// Of both the asset and its file.
    static constexpr const char* resourcePath = "CloudStorageStub";

    void OnLoaded() override;
};

}  // namespace Zevrin::CloudStorage::Stubs
