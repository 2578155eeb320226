#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/language.h"

/// One of a language's lists of what is narrated, read again when another language's is asked for.
class NarrationManifest {
public:
    /// Throws an Error if the language has no such list.
    const std::vector<std::string>& For(Language language, std::string_view assetName);

private:
    std::optional<Language> language_;
    std::vector<std::string> entries_;
};

/// Every word that a language's narration has.
const std::vector<std::string>& NarratedWords(Language language);
