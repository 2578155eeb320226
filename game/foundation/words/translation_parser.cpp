/*
 * Loads a text asset for Parse; a missing one is logged and thrown with the same message, which
 * names the path.
 */
#include "game/foundation/words/translation_parser.h"

#include "platform/core/log.h"
#include "platform/scene/resources.h"

std::string TranslationParser::LoadText(const std::string& pathToJson) {
    if (auto text = Resources::LoadText(pathToJson)) return std::move(*text);
    const std::string message = "Unable to find/parse: " + pathToJson;
    Log::Error(message);
    throw Error(message);
}
