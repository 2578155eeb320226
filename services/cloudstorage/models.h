#pragma once

#include <optional>
#include <string>

#include "services/cloudstorage/metadata.h"

namespace Zevrin::CloudStorage::inline Models {

// A `file` is any bytes.

struct CreateRequest {
    std::string file;
    std::string contentType = "application/octet-stream";
    std::optional<MetadataMap> metadata;
};

struct UpdateRequest {
    /// Of the version that is to be replaced.
    std::string identifier;
    std::string file;
    std::string contentType = "application/octet-stream";
    std::optional<MetadataMap> metadata;
};

struct ReadResult : MetadataHolder {
    std::string file;
};

/// The answer to a creation too.
struct UpdateResult : MetadataHolder {
    std::string pathToResource;
};

struct MetadataResult : MetadataHolder {};

struct MetadataListResult {
    /// By resource name.
    OrderedMap<std::string, MetadataResult> inventory;
};

/// A grant of access to one file.
struct SasResult {
    /// The file's URI in the blob store, with the grant in its query. It is a secret.
    std::string token;
};

}  // namespace Zevrin::CloudStorage::inline Models
