/*
 * Answers each question by scanning the creatures' records for the first match, by vowel through
 * EaterOf or by key through WithKey. The public methods then take one value from the record found,
 * or give their own fallback. Nothing is cached here, and the order of the records decides between
 * several matches.
 */
#include "game/foundation/verozero_helper.h"

#include <algorithm>

#include "game/foundation/verozero_data.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/text/unicode.h"

namespace {

// Gives a pointer into the library's own list, which stays valid because that list stays put; null
// means that nothing matched.
const VerozeroData* FindFirst(auto matches) {
    const auto& all = VerozeroDataLibrary::data();
    const auto found = std::ranges::find_if(all, matches);
    return found == all.end() ? nullptr : &*found;
}

const VerozeroData* EaterOf(std::string_view vowel, Language language) {
    // Diets are listed in lower case, so the vowel is lowered before it is compared.
    const std::string lower = Unicode::ToLower(vowel);
    return FindFirst([&](const VerozeroData& data) {
        return std::ranges::count(data.GetConsumableVowels(language), lower) > 0;
    });
}

// The trio share the key "$", so asking for that key gives whichever of them is listed first.
const VerozeroData* WithKey(std::string_view key) {
    return FindFirst([&](const VerozeroData& data) { return data.verozeroKey == key; });
}

}  // namespace

std::string VerozeroHelper::GetVerozeroKeyByVowel(std::string_view vowel, Language language) {
    const VerozeroData* eater = EaterOf(vowel, language);
    return eater ? eater->verozeroKey : "";
}

ActorIndex VerozeroHelper::GetActorIndexByVowel(std::string_view vowel, Language language) {
    if (const VerozeroData* eater = EaterOf(vowel, language)) return eater->actorIndex;
    Log::Info("Cant find actorIndex for vowel: {}", Unicode::ToLower(vowel));
    return ActorIndex::none;
}

ActorIndex VerozeroHelper::GetActorIndexByVerozeroKey(std::string_view verozeroKey) {
    if (const VerozeroData* data = WithKey(verozeroKey)) return data->actorIndex;
    Log::Info("Cant find actorIndex for verozeroKey: {}", verozeroKey);
    return ActorIndex::none;
}

Color VerozeroHelper::GetColorByVowel(std::string_view vowel, Language language) {
    const VerozeroData* eater = EaterOf(vowel, language);
    // An unknown vowel gets the neutral colour without a log entry, unlike the lookups of an actor
    // index.
    return eater ? eater->color : nobodysColor;
}

Color VerozeroHelper::GetColorByVerozeroKey(std::string_view verozeroKey) {
    const VerozeroData* data = WithKey(verozeroKey);
    return data ? data->color : nobodysColor;
}

std::string VerozeroHelper::GetVowelByVariant(std::string_view variant, Language language) {
    const VerozeroData* eater = EaterOf(variant, language);
    // GetVowel cannot throw here: whoever was found eats the variant in this language, so its list
    // is not empty.
    return eater ? eater->GetVowel(language) : Unicode::ToLower(variant);
}

std::vector<std::string> VerozeroHelper::RemoveVowelVariants(const std::vector<std::string>& vowels,
                                                             Language language) {
    std::vector<std::string> mainVowels;
    for (const std::string& vowel : vowels) {
        // If one creature eats "a" and "à" and another has "e" as its main vowel, then "à", "a",
        // "e" becomes "a", "e". The order of first appearance is kept, and a vowel that nobody
        // eats stays, in lower case.
        std::string main = GetVowelByVariant(vowel, language);
        if (!std::ranges::count(mainVowels, main)) mainVowels.push_back(std::move(main));
    }
    return mainVowels;
}

std::string VerozeroHelper::FirstCagedKey(Language language) {
    return language == Language::Norwegian || language == Language::Swedish ? "o" : "i";
}

std::string VerozeroHelper::GetVerozeroDisplayNameByActorIndex(ActorIndex actor) {
    const VerozeroData* found =
        FindFirst([&](const VerozeroData& data) { return data.actorIndex == actor; });
    // Unlike the lookups by vowel or key, this has no fallback, so the actor must be one that has
    // a record.
    if (!found) throw ArgumentError("Verozero Actor Index Not Found");
    return found->GetName();
}
