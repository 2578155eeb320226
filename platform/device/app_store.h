#pragma once

#include <string>

#include "platform/storage/json_fwd.h"

/// Where apps are got and rated. Linux has no store, so web pages stand in for one.
struct AppStore {
    enum class ReviewError { NoError, StoreNotFound, ErrorLaunchingFlow };

    /// In both, "{0}" is the app's identifier. Either may be empty.
    std::string pageAddress;
    std::string reviewAddress;

    /// Logs a warning if there is no such page to open.
    void OpenPage(const std::string& identifier) const;
    /// Invites the user to rate this app. Whether they do cannot be told.
    ReviewError RequestReview() const;
    /// Whether there is a store to rate the app in.
    bool CanRequestReview() const { return !reviewAddress.empty(); }

    void Describe(JsonFields& f);
};
