#pragma once

#include <filesystem>

#include "tools/languages/content.h"

namespace Languages {

/// The framework's table of texts for the devices of a language's region, the locale that its
/// setting "family locale" names. A locale with a table of its own, below the data's
/// "StringTables", must set its marks apart as the language does. A regional one without, such as
/// Quebec's, is made from the table of its language, spaced as the region spaces them, and written
/// below "StringTables" in the folder of resources. Either must be listed among the locales.
void WriteFamilyTexts(const Content& content, const std::filesystem::path& assets,
                      const std::filesystem::path& resources);

}  // namespace Languages
