#pragma once

#include <string>
#include <string_view>

enum class Language;

/// Where the files that the build has for a language are found.
namespace LanguageFiles {

/// Like "Us_english".
std::string FolderName(Language language);
/// The resource path of one of a language's text assets, such as "worldWords".
std::string TextAssetPath(Language language, std::string_view name);

}  // namespace LanguageFiles
