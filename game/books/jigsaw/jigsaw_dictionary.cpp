/*
 * Reads a language's jigsaw dictionary from its JSON resource and finds words in it. One
 * dictionary is kept, together with the language it belongs to. Asking for another language
 * overwrites it, so a reference from GetJigsawDictionary then shows the new words, while
 * GetWordProperties gives a copy that stays as it was.
 */
#include "game/books/jigsaw/jigsaw_dictionary.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/language.h"
#include "platform/core/enum_names.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "platform/text/unicode.h"

namespace Tumo::Jigsaw::V2 {
namespace {

Static<JigsawDictionary> dictionary;
// Empty at first, which differs from every language and so forces the first load.
Static<std::optional<Language>> loadedLanguage;

}  // namespace

bool Connection::IndexConnection::Contains(int index) const {
    return std::ranges::find(indicies, index) != indicies.end();
}

void Connection::IndexConnection::Describe(JsonFields& f) {
    f("indicies", indicies);
    f("phonetic", phonetic);
}

const Connection::IndexConnection* Connection::GetConnectionContainingIndex(int index) const {
    for (const IndexConnection& group : connections) {
        if (group.Contains(index)) return &group;
    }
    return nullptr;
}

// A group is dropped whole, not trimmed: at length 4, one with indices 1 and 4 goes. Dropping
// empty groups also keeps GetEarliestIndex valid, as it reads the first index.
void Connection::KeepWithin(int length) {
    std::erase_if(connections, [&](const IndexConnection& group) {
        return group.indicies.empty() ||
               std::ranges::any_of(group.indicies, [&](int i) { return i < 0 || i >= length; });
    });
}

void Connection::Describe(JsonFields& f) {
    f("connections", connections);
}

void WordProperties::Describe(JsonFields& f) {
    f("name", name);
    f("connections", connections);
    f("prefilled", prefilled);
}

void JigsawDictionary::Describe(JsonFields& f) {
    f("words", words);
}

std::string SplitDigraphLookup::GetPath(Language language) {
    return fmt::format("LanguagePacks/{}/JigsawDictionary", EnumName(language));
}

const JigsawDictionary& SplitDigraphLookup::GetJigsawDictionary(Language language) {
    if (*loadedLanguage != language) {
        // A missing file leaves an empty dictionary and still records the language, so it is not
        // looked for on every call.
        const auto text = Resources::LoadText(GetPath(language));
        *dictionary = text ? ReadJson<JigsawDictionary>(*text) : JigsawDictionary();
        *loadedLanguage = language;
    }
    return *dictionary;
}

std::optional<WordProperties> SplitDigraphLookup::GetWordProperties(std::string_view word,
                                                                    Language language) {
    const std::string wanted = Unicode::ToLower(word);
    // Both sides are lowered, so "Take" finds "take". Of several entries for one word, the first
    // wins.
    for (const WordProperties& entry : GetJigsawDictionary(language).words) {
        if (Unicode::ToLower(entry.name) == wanted) return entry;
    }
    return std::nullopt;
}

}  // namespace Tumo::Jigsaw::V2
