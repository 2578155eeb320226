#pragma once

#include <map>
#include <string>

#include "tests/backend/backend.h"

/// Offers language packs, their metas and their latest versions, and answers the heartbeat.
class PackService final {
public:
    struct Pack {
        std::string bytes;
        /// As JSON.
        std::string meta;
        int latestVersion = 0;
    };

    explicit PackService(Backend& backend);

    /// By the language in lower case.
    void Offer(const std::string& language, Pack pack);
    /// Every pack below a folder laid out like the app's "AssetBundles", at its meta's version.
    void OfferFolder(const std::string& folder);

    /// The text of a settings file that points the game here.
    std::string settings() const;

private:
    Backend& backend_;
    std::map<std::string, Pack> packs_;
};
