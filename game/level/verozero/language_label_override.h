#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/language.h"

class VerozeroData;

/// The order in which one language lists the names of a body that holds several creatures.
struct LanguageLabelOverride {
    Language language{};
    /// Indexes into the body's records.
    std::vector<int> order;

    /// Whether it is for the current child's language.
    bool IsValid() const;
    /// Nothing in another language, or if the order does not fit the records, which is logged.
    std::optional<std::vector<std::string>> GetNames(
        const std::vector<const VerozeroData*>& data) const;
};
