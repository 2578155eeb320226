/*
 * Derives folders and resource paths from the enumerators' own names, so renaming a Language also
 * changes where its files are looked for.
 */
#include "game/foundation/language_files.h"

#include <fmt/format.h>

#include "game/foundation/language.h"
#include "game/foundation/words/word_text.h"
#include "platform/core/enum_names.h"

std::string LanguageFiles::FolderName(Language language) {
    return ExtensionMethods::FirstLetterToUpper(EnumName(language));
}

std::string LanguageFiles::TextAssetPath(Language language, std::string_view name) {
    return fmt::format("LanguagePacks/{}/TextAssets/{}", FolderName(language), name);
}
