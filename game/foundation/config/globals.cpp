/*
 * Fills the game's settings from a JSON resource, then adds what other sources decide: service
 * addresses from ServiceSettings and the version from the device. The Describe methods tie each
 * section's members to their names in the file, so changing such a name also means changing the
 * file. The shared object of the run comes from ConfigurationAsset, which uses defaults when it
 * finds no asset.
 */
#include "game/foundation/config/globals.h"

#include "game/foundation/config/configuration_asset.h"
#include "game/foundation/config/service_settings.h"
#include "platform/device/device.h"
#include "platform/storage/json.h"

Globals& Globals::instance() {
    return ConfigurationAsset<Globals>(resourceName);
}

std::shared_ptr<Globals> Globals::Read() {
    const auto text = Resources::LoadText(resourceName);
    // Without the file there is no object at all, and the steps below that copy the addresses and
    // the version are not reached.
    if (!text) return nullptr;
    auto globals = std::make_shared<Globals>();
    // A misspelt name in the file is refused, where it would otherwise go unnoticed and leave the
    // setting unchanged.
    ReadJsonInto(*text, *globals, {.rejectUnknown = true});

    const ServiceSettings& services = ServiceSettings::current();
    // Describe has no entry for the web constants, so the file cannot set these addresses.
    globals->webConstants_.tumoCloudServiceUrl = services.tumoCloudServiceUrl;
    globals->webConstants_.localHostUrl = services.localHostUrl;
    // The variation may be empty, and then there is nothing to fill in. The reference is to the
    // member itself, so the values below land in the variation that this object keeps.
    if (const auto& variation = globals->buildVariation_) {
        // Taken from the running app, so the version does not have to be kept in step by hand in
        // the settings file.
        variation->gameVersion = Device::app().version;
        variation->languagePackUrl = services.languagePackUrl;
        variation->languagePackMetaUrl = services.languagePackMetaUrl;
        variation->languagePackLatestVersionUrl = services.languagePackLatestVersionUrl;
        variation->diagnosticsUrl = services.diagnosticsUrl;
    }
    return globals;
}

int Globals::GameConstants::GetNumberOfVerozerosForLanguage(Language language) {
    if (language == Language::Norwegian || language == Language::Swedish) return 7;
    if (language == Language::Brazilian_Portuguese) return 4;
    // Languages with a number of their own have to be tested above, since this accepts every
    // enumerator: German gets 5, and so does a language newly added to the enum. Only a value
    // outside the enum goes on to the error and 0.
    if (IsEnumerator(language)) return 5;
    Log::Error("Number of verozeros not added to globals yet! Click here to fix");
    return 0;
}

void Globals::Describe(JsonFields& f) {
    f("houses", houses_);
    f("writingLock", writingLock_);
    f("spinnerLock", spinnerLock_);
    f("bonusWorldSettings", bonusWorldSettings_);
    f("gameConstants", gameConstants_);
    f("appDetails", appDetails_);
    f("lockSettings", lockSettings_);
    f("languageFeature", languageFeature_);
    // The key differs from the member's name, and the fields inside it are those of
    // BuildVariation::Describe.
    f("currentBuildVariation", buildVariation_);
}

void Globals::GameConstants::Describe(JsonFields& f) {
    f("goldPrGoldsack", goldPrGoldsack);
    f("oldWorldQuarantineTime", oldWorldQuarantineTime);
    f("bubblesChanceOfSpawningInCorrectOrder", bubblesChanceOfSpawningInCorrectOrder);
    f("allowPlants", allowPlants);
    f("allowSpiders", allowSpiders);
    f("writeErrorsToLocalLogfile", writeErrorsToLocalLogfile);
    f("tutorialLevelCount", tutorialLevelCount);
}

void Globals::WritingLockGlobals::Describe(JsonFields& f) {
    f("maxLettersPerWord", maxLettersPerWord);
    f("mistakeHistoryCount", mistakeHistoryCount);
    f("requiredCompletionBeforeDifficultyChange", requiredCompletionBeforeDifficultyChange);
    f("baseMistakeThreshold", baseMistakeThreshold);
    f("wordLengthFalloff", wordLengthFalloff);
}

void Globals::SpinnerLockGlobals::Describe(JsonFields& f) {
    f("coinReward", coinReward);
}

void Globals::BonusWorldSettings::Describe(JsonFields& f) {
    f("minimumNumberOfLevelsCompleted", minimumNumberOfLevelsCompleted);
    f("minimumNumberOfLevelsBetweenBonusLevels", minimumNumberOfLevelsBetweenBonusLevels);
    f("maxNumberOfLevelsBetweenBonusLevels", maxNumberOfLevelsBetweenBonusLevels);
}

void Globals::LockSettings::Describe(JsonFields& f) {
    f("randomizeHangingCageTest", randomizeHangingCageTest);
    f("hangingCageTestType", hangingCageTestType);
    f("randomizeTrapTest", randomizeTrapTest);
    f("trapTestType", trapTestType);
}

void Globals::LanguageFeatures::Describe(JsonFields& f) {
    f("german_forceWordsToLower", german_forceWordsToLower);
    f("italian_forceWordsToLower", italian_forceWordsToLower);
    f("br_portuguese_forceWordsToLower", br_portuguese_forceWordsToLower);
}

void Globals::AppDetails::Describe(JsonFields& f) {
    f("iosAppId", iosAppId);
    f("androidPackageName", androidPackageName);
}

void OnApplicationLaunched() {
    Log::Info("After Scene is loaded and game is running");
    // Without a variation, Read has nowhere to put the version and the language pack addresses, so
    // its absence is logged at launch.
    if (!Globals::currentBuildVariation()) Log::Error("Globals.currentBuildVariation not set!");
}
