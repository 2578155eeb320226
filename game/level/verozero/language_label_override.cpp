/*
 * Lists a body's names in an order particular to one language, or gives nothing so that the caller
 * can fall back.
 */
#include "game/level/verozero/language_label_override.h"

#include "game/foundation/current_language.h"
#include "game/foundation/verozero_data.h"
#include "platform/core/log.h"

bool LanguageLabelOverride::IsValid() const {
    return language == CurrentLanguage();
}

std::optional<std::vector<std::string>> LanguageLabelOverride::GetNames(
    const std::vector<const VerozeroData*>& data) const {
    if (!IsValid()) return std::nullopt;
    if (data.size() != order.size()) {
        Log::Error("Verozero Data / Order Override Length Mismatch!");
        return std::nullopt;
    }
    std::vector<std::string> names;
    // An order of 1, 0 swaps two names. Every index must be within the records, or at() throws.
    for (const int index : order) names.push_back(data.at(index)->GetName());
    return names;
}
