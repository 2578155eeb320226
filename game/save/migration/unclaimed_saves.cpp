/*
 * Keeps a list of file ids as JSON text in one preference. Record reads it through Ids, adds what
 * is new and writes the whole list back.
 */
#include "game/save/migration/unclaimed_saves.h"

#include <algorithm>
#include <optional>

#include "platform/core/log.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"

namespace {

std::optional<std::vector<std::string>> Parse(const std::string& text) {
    try {
        return ReadJson<std::vector<std::string>>(text,
                                                  {.rejectRepeatedKeys = true, .strict = true});
    } catch (const FormatError& error) {
        Log::Error("The record of the saves that the migration kept cannot be read: {}",
                   error.what());
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::string> UnclaimedSaves::Ids() {
    if (!Preferences::Has(preferenceKey)) return {};
    // Unreadable text gives nullopt, while a valid empty list is a result like any other, so only
    // damaged text leads to the spare.
    if (auto ids = Parse(Preferences::GetString(preferenceKey))) return *ids;
    const auto spare = Preferences::SpareString(preferenceKey);
    return spare ? Parse(*spare).value_or(std::vector<std::string>()) : std::vector<std::string>();
}

void UnclaimedSaves::Record(const std::vector<std::string>& ids) {
    std::vector<std::string> recorded = Ids();
    for (const std::string& id : ids) {
        // The search covers the growing list, so repeats within ids are dropped too: a stored [a]
        // with b, b added becomes [a, b].
        if (std::ranges::find(recorded, id) == recorded.end()) recorded.push_back(id);
    }
    if (recorded.empty()) return;
    Preferences::SetString(preferenceKey, WriteJson(recorded));
    // Beside the list of children, which the migration has just changed, it must outlast a kill.
    Preferences::Save();
}
