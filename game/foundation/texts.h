#pragma once

#include <optional>
#include <string>

#include "game/foundation/language.h"

/// The game's texts by key, for the folders below the content, which serves them: the app hands
/// its answer to AddFoundationResources.
class ITexts {
public:
    /// In the current language. A key that is missing logs an error, and stands for its own text.
    virtual std::string Translate(const std::string& key) const = 0;
    /// The same in any language.
    virtual std::string Translate(const std::string& key, Language language) const = 0;
    /// Empty for a key that is missing or empty.
    virtual std::optional<std::string> TryTranslate(const std::string& key) const = 0;

protected:
    ~ITexts() = default;
};

/// Throws InvalidOperationError before the game's resources are added.
const ITexts& GameTexts();
