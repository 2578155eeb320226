#pragma once

#include <optional>

/// Where a system keeps the bundles that it has fetched for the app, apart from the app's own
/// files. Some clear it only when asked, refuse while a bundle in it is in use, and take a while
/// before another can be fetched. This platform keeps no such cache: it is always ready, and
/// clearing it is never refused.
class BundleCache {
public:
    /// Whether a bundle can be fetched now.
    static bool isReady();
    /// False if it is in use, and then nothing is cleared.
    static bool Clear();

    /// A cache that keeps the app waiting.
    struct Busy {
        bool isReady = false;
        bool refusesClearing = true;
    };
    /// For tests, until the app ends. Empty is the platform's own again.
    static void Simulate(std::optional<Busy> busy);
};
