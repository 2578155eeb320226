/*
 * Drives the language flags of a build from one table, which ties each language to its key, its
 * title and its two flags. The lookup, the check on included packs and the exchange with JSON all
 * use it, so a new language needs a row there besides its two fields. A language without a row is
 * logged and counts as neither enabled nor included.
 */
#include "game/foundation/config/build_variation.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/json.h"

namespace {

struct LanguageFlags {
    Language language;
    // Names the enabled flag in the JSON, and with "Included" added the other one, as in "german"
    // and "germanIncluded". Changing it cuts off files that use the old name.
    const char* key;
    const char* title;
    // These are pointers to members, not to values, so one constant table serves every
    // BuildVariation.
    bool BuildVariation::* enabled;
    bool BuildVariation::* included;
};

using B = BuildVariation;
using enum Language;

constexpr LanguageFlags languages[] = {
    {Norwegian, "norwegian", "Norwegian", &B::norwegian, &B::norwegianIncluded},
    {Swedish, "swedish", "Swedish", &B::swedish, &B::swedishIncluded},
    {UK_English, "uk_english", "UK English", &B::uk_english, &B::uk_englishIncluded},
    {US_English, "us_english", "US English", &B::us_english, &B::us_englishIncluded},
    {LatAm_Spanish, "latam_spanish", "LatAm Spanish", &B::latam_spanish, &B::latam_spanishIncluded},
    {Canadian_French, "can_french", "Canadian French", &B::can_french, &B::can_frenchIncluded},
    {German, "german", "German", &B::german, &B::germanIncluded},
    {Italian, "italian", "Italian", &B::italian, &B::italianIncluded},
    {Brazilian_Portuguese, "br_portuguese", "Brazilian Portuguese", &B::br_portuguese,
     &B::br_portugueseIncluded},
    {French, "french", "French", &B::french, &B::frenchIncluded},
};

// Gives null for a language without a row, which both callers test before they follow the
// pointers.
const LanguageFlags* FlagsOf(Language language) {
    const auto* found = std::ranges::find(languages, language, &LanguageFlags::language);
    if (found != std::end(languages)) return found;
    Log::Error("{} Language not added to switch statement!", EnumName(language));
    return nullptr;
}

}  // namespace

bool BuildVariation::LanguageEnabled(Language language) const {
    const LanguageFlags* flags = FlagsOf(language);
    // `->` binds tighter than `->*`, so the member pointer is read from the row first and then
    // applied to this object.
    return flags && this->*flags->enabled;
}

bool BuildVariation::LanguageBundleIncluded(Language language) const {
    // The check covers the whole table, not just the language asked about, so a mismatch is logged
    // again on each call.
    for (const LanguageFlags& flags : languages) {
        // French is exempt from the log but not from the result: included without being enabled,
        // it still gives false.
        if (flags.language != French && this->*flags.included && !(this->*flags.enabled))
            Log::Error("{} is included, but not enabled!", flags.title);
    }
    const LanguageFlags* flags = FlagsOf(language);
    return flags && this->*flags->enabled && this->*flags->included;
}

// The game version and the four URLs are left out because Globals::Read fills them from other
// sources.
void BuildVariation::Describe(JsonFields& f) {
    f("isZevrinFamilyVersion", isZevrinFamilyVersion);
    f("savegameVersion", savegameVersion);
    f("dataFormatInt", dataFormatInt);
    f("useAppReports", useAppReports);
    f.ByName("branding", branding);
    f.ByName("seasonalIcon", seasonalIcon);
    f.ByName("defaultLanguage", defaultLanguage);
    for (const LanguageFlags& flags : languages) {
        f(flags.key, this->*flags.enabled);
        f(std::string(flags.key) + "Included", this->*flags.included);
    }
    f("useLocalHost", useLocalHost);
    f("useStagingRepository", useStagingRepository);
    f.ByName("seasonOverride", seasonOverride);
    f("repeatablePuzzleButtons", repeatablePuzzleButtons);
}
