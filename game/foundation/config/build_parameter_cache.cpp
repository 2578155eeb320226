/*
 * Reads the build's stamps from a JSON resource into an object, and hands out a single shared one
 * for the run through ConfigurationAsset, which falls back on empty stamps with a warning.
 */
#include "game/foundation/config/build_parameter_cache.h"

#include "game/foundation/config/configuration_asset.h"
#include "platform/storage/json.h"

BuildParameterCache& BuildParameterCache::instance() {
    return ConfigurationAsset<BuildParameterCache>(resourceName);
}

std::shared_ptr<BuildParameterCache> BuildParameterCache::Read() {
    const auto text = Resources::LoadText(resourceName);
    if (!text) return nullptr;
    const Json stamps = ParseJson(*text);
    auto cache = std::make_shared<BuildParameterCache>();
    // A stamp that the file lacks becomes an empty string instead of failing the whole read.
    cache->buildTime = stamps.value("buildTime", "");
    cache->minimumVersion = stamps.value("minimumVersion", "");
    cache->bundleVersion = stamps.value("bundleVersion", "");
    return cache;
}
