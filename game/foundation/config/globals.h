#pragma once

#include <memory>
#include <string>

#include "game/foundation/config/build_variation.h"
#include "game/foundation/config/house_globals.h"
#include "platform/scene/resources.h"

enum class TestType;

/// The game's central tuning. The defaults are here; `assets/data/Globals.json` says where the game
/// departs from them, and names the build variation.
class Globals final : public DataAsset {
public:
    static constexpr const char* resourceName = "Globals";

    struct GameConstants {
        int goldPrGoldsack = 30;
        /// Missions to complete in the newest world before the older ones get new missions again.
        int oldWorldQuarantineTime = 5;
        float bubblesChanceOfSpawningInCorrectOrder = 0.66f;
        bool allowPlants = true;
        bool allowSpiders = true;
        bool writeErrorsToLocalLogfile = false;
        int tutorialLevelCount = 7;

        /// The trio counts as one.
        static int GetNumberOfVerozerosForLanguage(Language language);
        void Describe(JsonFields& f);
    };

    struct WritingLockGlobals {
        int maxLettersPerWord = 3;
        int mistakeHistoryCount = 5;
        int requiredCompletionBeforeDifficultyChange = 10;
        float baseMistakeThreshold = 1;
        float wordLengthFalloff = 0.5f;
        void Describe(JsonFields& f);
    };

    struct SpinnerLockGlobals {
        int coinReward = 3;
        void Describe(JsonFields& f);
    };

    struct BonusWorldSettings {
        /// Before the first bonus level.
        int minimumNumberOfLevelsCompleted = 30;
        int minimumNumberOfLevelsBetweenBonusLevels = 5;
        int maxNumberOfLevelsBetweenBonusLevels = 10;
        void Describe(JsonFields& f);
    };

    /// Which reading test opens cages and traps. The types count where they are not randomized.
    struct LockSettings {
        bool randomizeHangingCageTest = false;
        TestType hangingCageTestType{};
        bool randomizeTrapTest = false;
        TestType trapTestType{};
        void Describe(JsonFields& f);
    };

    /// Any one of these puts the words of every language in lower case.
    struct LanguageFeatures {
        bool german_forceWordsToLower = false;
        bool italian_forceWordsToLower = false;
        bool br_portuguese_forceWordsToLower = false;
        void Describe(JsonFields& f);
    };

    struct AppDetails {
        std::string iosAppId;
        std::string androidPackageName;
        void Describe(JsonFields& f);
    };

    /// The cloud-save service. Its two base addresses come from the settings.
    struct WebConstants {
        std::string tumoCloudServiceUrl;
        std::string localHostUrl;
        bool enabledDeviceVerification = true;
        float minutesBetweenUploads = 10;
        std::string accountUpdatedEndpoint = "api/cloudsave/account/updated";
        std::string profileUpdatedEndpoint = "api/cloudsave/profile/updated";
        std::string downloadAllEndpoint = "api/cloudsave/download";
        std::string downloadAccountEndpoint = "api/cloudsave/account/download";
        std::string downloadProfileEndpoint = "api/cloudsave/profile/download";
        std::string deviceVerifiedEndpoint = "api/device/verified";
        std::string sendVerificationMailEndpoint = "api/device/sendVerificationMail";
        std::string getCloudProfilesEndpoint = "api/cloudsave/profiles";
        std::string deleteProfileEndpoint = "api/cloudsave/profile/delete";
        std::string profileExsistsEndpoint = "api/cloudsave/profile/exsists";
        std::string getProfileInfoEndpoint = "api/cloudsave/profile/info";
    };

    static Globals& instance();
    /// From the app's files and the ServiceSettings; nothing if there is no file.
    static std::shared_ptr<Globals> Read();

    static HouseGlobals& houses() { return instance().houses_; }
    static WritingLockGlobals& writingLock() { return instance().writingLock_; }
    static SpinnerLockGlobals& spinnerLock() { return instance().spinnerLock_; }
    static BonusWorldSettings& bonusWorldSettings() { return instance().bonusWorldSettings_; }
    static GameConstants& gameConstants() { return instance().gameConstants_; }
    static WebConstants& webConstants() { return instance().webConstants_; }
    static AppDetails& appDetails() { return instance().appDetails_; }
    static LockSettings& lockSettings() { return instance().lockSettings_; }
    static LanguageFeatures& languageFeature() { return instance().languageFeature_; }

    /// Null only in a broken build, which is reported at launch.
    static const std::shared_ptr<BuildVariation>& currentBuildVariation() {
        return instance().buildVariation_;
    }

    void Describe(JsonFields& f);

private:
    HouseGlobals houses_;
    WritingLockGlobals writingLock_;
    SpinnerLockGlobals spinnerLock_;
    BonusWorldSettings bonusWorldSettings_;
    GameConstants gameConstants_;
    WebConstants webConstants_;
    AppDetails appDetails_;
    LockSettings lockSettings_;
    LanguageFeatures languageFeature_;
    std::shared_ptr<BuildVariation> buildVariation_;
};

/// Checks the configuration, once the first scene has loaded.
void OnApplicationLaunched();
