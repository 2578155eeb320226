#pragma once

#include <map>
#include <string>

#include "tests/backend/grant_service.h"

/// As much of a blob store as the app uses, under /blobs: block blobs with metadata, entity tags
/// and signed addresses. The interop tests hold the client to a real one.
class BlobStore final : public IGrantingStore {
public:
    struct Blob {
        std::string bytes;
        StoredMetadata metadata;
        /// Those that describe it in an answer.
        HttpHeaders headers;
    };

    explicit BlobStore(Backend& backend);

    /// By name.
    std::map<std::string, Blob> blobs;

    /// Stores a new version, as another device would.
    const Blob& Put(const std::string& name, std::string bytes, StoredMetadata metadata = {});

    std::string Sign(const std::string& name, char permission) override;
    std::map<std::string, StoredMetadata> List() const override;

private:
    std::string Signature(const std::string& name, char permission) const;
    BackendResponse Answer(const BackendRequest& request);
    BackendResponse Upload(const std::string& name, const BackendRequest& request);

    std::string url_;
    std::string secret_;
    int versions_ = 0;
};
