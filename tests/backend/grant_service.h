#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tests/backend/backend.h"

using StoredMetadata = std::map<std::string, std::string>;

/// A blob store, as the grant service sees it.
class IGrantingStore {
public:
    virtual ~IGrantingStore() = default;

    /// An address that allows one thing on one blob: to 'r'ead, 'c'reate, 'w'rite or 'd'elete.
    virtual std::string Sign(const std::string& name, char permission) = 0;
    /// By name. A store that cannot tell lists nothing.
    virtual std::map<std::string, StoredMetadata> List() const { return {}; }
};

/// What follows "bearer " in the request's authorization; empty if nothing does.
std::string BearerTokenOf(const BackendRequest& request);

/// The grant service, under /v2/storage. A blob is named by its owner, "/" and the resource path.
class GrantService final {
public:
    GrantService(Backend& backend, IGrantingStore& store);

    /// Whose token this is; nothing gives a 401. To begin with, any token is that of "family".
    std::function<std::optional<std::string>(const std::string& token)> ownerOf =
        [](const std::string&) { return "family"; };

private:
    BackendResponse Answer(const BackendRequest& request, char permission);

    IGrantingStore& store_;
};
