#pragma once

#include <map>
#include <string>

#include "tests/backend/grant_service.h"

/// The JSON storage front end, under /v1/storage. Every bearer token sees the same files. It tells
/// digests in base64, and takes them in hexadecimal too.
class StorageFrontEnd final {
public:
    struct File {
        std::string bytes;
        StoredMetadata metadata;
    };

    explicit StorageFrontEnd(Backend& backend);

    /// By path.
    std::map<std::string, File> files;

private:
    BackendResponse Get(const std::string& endpoint) const;
    BackendResponse Post(const std::string& path, const std::string& body);
    BackendResponse Delete(const std::string& path, const std::string& body);
};
