#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/save/curriculum/lock_progression.h"
#include "game/save/legacy/book_word_entry.h"
#include "game/save/records/book_progress.h"
#include "game/save/records/house_progress.h"
#include "game/save/records/map_word.h"
#include "game/save/records/missions_on_map.h"
#include "game/save/report/report_lists.h"
#include "platform/storage/json_fwd.h"

/// The values of a profile in the oldest save model, with their plain defaults.
struct PersistentValues : ReportLists {
    using Missions = MissionsOnMap::Records;

    int goldCoins = 0;
    int starsEarned = 0;
    std::vector<std::string> crystalConsonantsFound;
    int totalNumberOfGoldAquired = 0;
    std::array<int, 9> furnitureBought{};
    std::array<bool, 7> housesOpened{};
    std::array<bool, 3> chaptersOpened{true, false, false};
    std::array<std::vector<FurnitureState>, 9> houseItemInfos;
    std::vector<MapWord> wordsOnMap;
    std::string bubbleData;
    int numberOfLocksOpenedSuccessfully = 0;
    bool lockHintsDisabled = false;
    bool trophyGivenToTroll = false;
    DateTime whenWaslockHintsDisabled;
    int numberOfSessions = 0;
    float totalPlaytimeInSecounds = 0;
    bool profileNeedsToUpdateServer = false;
    int numberOfAlternativesForPadlock = 1;
    PlateLockProgress padlock;
    std::vector<std::string> foundVowels{"o"};
    std::vector<BookWordEntry> hiddenBookWordEntries;
    std::vector<BookWordEntry> bookWordEntries;
    std::vector<BookProgress> bookProgress;
    std::array<Missions, 3> missionsOnMap{Missions(3), Missions(2), Missions(1)};
    Missions tutorialsOnMap;
    int tutorialProgressIndex = 0;
    std::string profileID = "N/A";
    std::string accountID = "N/A";
    int profileIndex = 0;
    Language language = Language::Norwegian;
    std::string deviceGeneration = "N/A";
    std::string operatingSystem = "N/A";
    std::string graphicsApi = "N/A";
    bool testMode = true;
    std::string email;
    std::string playerName;
    int playerBirthYear = -1;
    std::string gameVersion;
    std::string firstInstalledVersion;
    std::string saveGameVersion = "-1.-1.-1";
    std::vector<std::string> logErrors;
    bool approvesToImproveGame = true;

    void Describe(JsonFields& f);
};

/// A profile of the oldest save model, which was a table of keys and values. Play never uses it.
struct PersistentData : PersistentValues {
    /// All from the default table.
    PersistentData();
    /// A key that the table lacks is warned of, and has its default. Throws FormatError for a value
    /// of the wrong type.
    explicit PersistentData(const Json& table);

    Json GetDataAsHashtable() const;
};

/// The table that fills the gaps in a stored one.
class DefaultPersistentData final {
public:
    /// Lines of the old book list, up to the end of each chapter.
    static constexpr int numberOfWordsInChapter1PreLocalization = 84;
    static constexpr int numberOfWordsInChapter2PreLocalization = 189;
    static constexpr int numberOfWordsInChapter3PreLocalization = 230;

    /// Built on first use.
    static const Json& data();
    /// Throws FormatError if the old book list is faulty.
    static void LoadDefaultValues();
};
