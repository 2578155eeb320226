/*
 * Loads the creatures' records from JSON and answers questions about one creature by language.
 * Describe both reads and writes a record, with ByLanguage turning each map into an object keyed
 * by language name. GetVowel builds on GetConsumableVowels, whose empty list means that the
 * creature has no part in that language.
 */
#include "game/foundation/verozero_data.h"

#include "game/foundation/current_language.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"

namespace {

/// A JSON object with a member for each language that has a value, named as the language is.
template <class T>
struct ByLanguage {
    std::map<Language, T>& values;

    void Describe(JsonFields& f) {
        for (Language language : EnumValues<Language>()) {
            // Indexing the map adds an entry, so a language without a value is skipped; otherwise
            // it would gain an empty one.
            if (f.isReading() ? f.Has(EnumName(language)) : values.contains(language))
                f(EnumName(language), values[language]);
        }
    }
};

std::vector<VerozeroData> LoadVerozeroData() {
    const auto text = Resources::LoadText(VerozeroDataLibrary::resourcePath);
    if (!text) throw Error("The Verozeros' records are missing");
    // A member that Describe does not ask for, such as a misspelt one, is refused rather than
    // passed over.
    return ReadJson<std::vector<VerozeroData>>(*text, {.rejectUnknown = true});
}

Static<std::vector<VerozeroData>> records{LoadVerozeroData};

}  // namespace

const std::vector<std::string>& VerozeroData::GetConsumableVowels(Language language) const {
    // Static, so that the reference returned for a missing language stays valid.
    static const std::vector<std::string> nothing;
    const auto found =
        edibles_.find(language == Language::French ? Language::Canadian_French : language);
    return found == edibles_.end() ? nothing : found->second;
}

const std::string& VerozeroData::GetVowel(Language language) const {
    const auto& vowels = GetConsumableVowels(language);
    if (vowels.empty()) {
        throw ArgumentError(
            fmt::format("{} has no vowel in {}", EnumName(actorIndex), EnumName(language)));
    }
    return vowels.front();
}

std::string VerozeroData::GetName(Language language) const {
    const auto found = names_.find(language);
    const std::string name = found == names_.end() ? "" : found->second;
    // A missing or blank name is logged, but still returned to the caller.
    if (Strings::IsBlank(name)) Log::Error("Localized name not defined!");
    return name;
}

std::string VerozeroData::GetName() const {
    return GetName(CurrentLanguage());
}

void VerozeroData::Describe(JsonFields& f) {
    f("verozeroKey", verozeroKey);
    f.ByName("actorIndex", actorIndex);

    // Holds the present colour for writing; when reading, the next line replaces it with the
    // record's text.
    std::string hex = "#" + color.ToHex();
    f("color", hex);
    const auto parsed = Color::Parse(hex);
    if (!parsed) f.Fail("color", "it is no colour");
    if (f.isReading()) color = *parsed;

    ByLanguage<std::string> names{names_};
    f("names", names);
    ByLanguage<std::vector<std::string>> edibles{edibles_};
    f("edibles", edibles);
}

const std::vector<VerozeroData>& VerozeroDataLibrary::data() {
    return *records;
}
