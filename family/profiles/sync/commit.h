#pragma once

#include <limits>
#include <memory>
#include <string>

#include "services/cloudstorage/metadata.h"

namespace Zevrin::Sync {

/// One version of a synchronized resource: its bytes and its metadata.
class ICommit : public CloudStorage::MetadataHolder {
public:
    enum class Order {
        LocalIsNewer = -1,
        Same = 0,
        RemoteIsNewer = 1,
        /// The remote version is in a format that this build cannot read.
        OutdatedClient = std::numeric_limits<int>::max(),
    };

    virtual ~ICommit() = default;

    /// Asked of the local version. The remote one has only its metadata.
    virtual Order CompareTo(const ICommit& remote) const = 0;

    /// The order of the metadata counts.
    bool operator==(const ICommit& other) const {
        return data == other.data && metadata == other.metadata;
    }

    std::string data;
};

using CommitPtr = std::shared_ptr<const ICommit>;

/// A version that is ordered by its "last-modified". Comparing throws if either lacks a readable
/// one.
class Commit final : public ICommit {
public:
    explicit Commit(CloudStorage::MetadataMap metadata, std::string data = {});

    Order CompareTo(const ICommit& remote) const override;
};

}  // namespace Zevrin::Sync
