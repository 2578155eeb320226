#pragma once

#include <string>

#include "game/foundation/language.h"
#include "game/foundation/season.h"
#include "platform/storage/json_fwd.h"

/// Whose name a build shows: the family framework's or the game's own.
enum class Branding { Zevrin = 0, Tumo = 1 };

/// What differs between builds of the game: versions, languages, services and debug switches.
struct BuildVariation {
    bool isZevrinFamilyVersion = false;
    std::string gameVersion;
    std::string savegameVersion = "1.0.0";
    /// Stamped on new profiles. One with a lower number has to be migrated.
    int dataFormatInt = 1;
    /// Whether the learning report is built and uploaded.
    bool useAppReports = false;
    Branding branding = Branding::Zevrin;
    Season seasonalIcon = Season::Default;
    /// For when neither a profile nor the device decides.
    Language defaultLanguage = Language::Norwegian;

    // Which languages can be played.
    bool norwegian = false, swedish = false, uk_english = false, us_english = false,
         latam_spanish = false, can_french = false, german = false, italian = false,
         br_portuguese = false, french = false;
    // Whose packs are built into the app.
    bool norwegianIncluded = false, swedishIncluded = false, uk_englishIncluded = false,
         us_englishIncluded = false, latam_spanishIncluded = false, can_frenchIncluded = false,
         germanIncluded = false, italianIncluded = false, br_portugueseIncluded = false,
         frenchIncluded = false;

    /// Cloud saves go to the local development server.
    bool useLocalHost = false;
    /// These three are filled with {0} the platform, {1} the app's version and {2} the language.
    /// Like `diagnosticsUrl` they come from the settings, and are empty as shipped.
    std::string languagePackUrl;
    std::string languagePackMetaUrl;
    std::string languagePackLatestVersionUrl;
    std::string diagnosticsUrl;
    bool useStagingRepository = false;

    /// Any other than Default holds whatever the date.
    Season seasonOverride = Season::Default;
    bool repeatablePuzzleButtons = false;

    bool LanguageEnabled(Language language) const;
    /// Whether it is both included and enabled. Logs every language that is only included.
    bool LanguageBundleIncluded(Language language) const;
    bool AnyDebugVariablesEnabled() const { return repeatablePuzzleButtons; }

    void Describe(JsonFields& f);
};
