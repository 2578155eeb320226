/*
 * Holds one language's list at a time and parses the asset again only when the language changes.
 * The reference given out is to that one list, so asking for another language replaces what it
 * shows.
 */
#include "game/foundation/words/narration_manifest.h"

#include "game/foundation/language_files.h"
#include "game/foundation/words/translation_parser.h"
#include "platform/core/static.h"

namespace {

Static<NarrationManifest> wordManifest;

}  // namespace

const std::vector<std::string>& NarrationManifest::For(Language language,
                                                       std::string_view assetName) {
    // Only the language is compared, so one manifest object must be used with one asset name.
    if (language_ != language) {
        entries_ = TranslationParser::Parse<std::vector<std::string>>(
            LanguageFiles::TextAssetPath(language, assetName));
        // Set after parsing, so that a failed read leaves the earlier language and its entries
        // together.
        language_ = language;
    }
    return entries_;
}

const std::vector<std::string>& NarratedWords(Language language) {
    return wordManifest->For(language, "allAudioWordsManifest");
}
