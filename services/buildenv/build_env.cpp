/*
 * Loads the build's facts from a JSON asset on first use and keeps them as text for lookup by key.
 */
#include "services/buildenv/build_env.h"

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"
#include "platform/storage/json_text.h"

namespace {

constexpr std::string_view assetPath = "BuildEnv";

Static<BuildEnv> current;

}  // namespace

const BuildEnv& BuildEnv::instance() {
    if (!current.exists()) Refresh();
    return *current;
}

void BuildEnv::Refresh() {
    // Emptied first, so that a refresh without an asset leaves no old facts behind.
    current->facts_.clear();
    const auto text = Resources::LoadText(assetPath);
    if (!text)
        return Log::Error("Build env asset not found at '{}'. Run Pre-Process at least once!",
                          assetPath);
    for (const auto& [key, value] : ReadJson<std::map<std::string, Json>>(*text)) {
        // A value that has no text form is kept as an empty one.
        current->facts_[key] = TextOf(value).value_or("");
    }
}

std::string BuildEnv::GetPref(const std::string& key) const {
    const auto found = facts_.find(key);
    // Throws, so a missing fact is not mistaken for an empty one.
    if (found == facts_.end()) throw ArgumentError("The build environment has no " + key);
    return found->second;
}
