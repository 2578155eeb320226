/*
 * Moves the old save's values between members and a flat table, and supplies defaults for whatever
 * a table lacks. Describe names the key of each member for both directions. A PersistentData is
 * built by laying the source table over the defaults in WithDefaults and reading the result. The
 * defaults are made once, on first use, partly from the old book's text resource, and are shared
 * from then on.
 */
#include "game/save/legacy/persistent_data.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/device/device.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"

namespace {

constexpr const char* oldBookPath = "LanguagePacks/Norwegian/TextAssets/bookData(Depricated)";

Static<Json> defaults;

/// From a line of "word page button".
BookWordEntry ReadOldBookLine(const std::string& line, int index) {
    // The line's place in the file decides the chapter: each of the two limits that the index has
    // reached adds one, giving 0, 1 or 2. The index starts at 0, so the error message adds 1 to
    // name the line.
    const auto parts = Strings::Split(line, " ");
    const auto number = [&](std::size_t part) {
        const auto value = part < parts.size() ? Strings::ParseInt(parts[part]) : std::nullopt;
        if (!value)
            throw FormatError(fmt::format("{}:{}: a number is missing", oldBookPath, index + 1));
        return *value;
    };
    const int chapter = (index >= DefaultPersistentData::numberOfWordsInChapter1PreLocalization) +
                        (index >= DefaultPersistentData::numberOfWordsInChapter2PreLocalization);
    return {.word = parts.at(0),
            .pageNumber = number(1),
            .buttonIndex = number(2),
            .chapterIndex = chapter};
}

std::vector<BookWordEntry> ReadOldBook() {
    std::vector<BookWordEntry> entries;
    const auto text = Resources::LoadText(oldBookPath);
    if (!text) throw FormatError(fmt::format("There is no resource {}", oldBookPath));
    for (const std::string& line : Strings::Lines(*text)) {
        // Each line adds exactly one entry, so the size is the line's index. Skipping a line here
        // would shift the chapters of those after it.
        entries.push_back(ReadOldBookLine(line, entries.size()));
    }
    // Sorted only now, since the chapters depend on the file's order. Words with the same page and
    // button keep that order.
    std::ranges::stable_sort(entries, {}, [](const BookWordEntry& entry) {
        return std::pair(entry.pageNumber, entry.buttonIndex);
    });
    return entries;
}

Json WithDefaults(const Json& source) {
    // Gives the full set of keys. Only these are looped over, so keys of the source that no member
    // has are dropped.
    Json table = ToJson(PersistentValues());
    for (const auto& [key, value] : table.items()) {
        // A null counts as missing and is replaced by the default too.
        const bool present = source.contains(key) && !source[key].is_null();
        if (!present) Log::Warning("Uninitalized Value Found: " + key);
        // The defaults hold each of these keys, because the same Describe wrote them.
        value = present ? source[key] : DefaultPersistentData::data()[key];
    }
    return table;
}

}  // namespace

// The keys are the stored format, odd spellings included. If one is changed, the value in an old
// table is no longer found and the default takes its place.
void PersistentValues::Describe(JsonFields& f) {
    f("goldCoins", goldCoins);
    f("starsEarned", starsEarned);
    f("crystalConsonantsFound", crystalConsonantsFound);
    f("totalNumberOfGoldAquired", totalNumberOfGoldAquired);
    f("furnitureBought", furnitureBought);
    f("housesOpened", housesOpened);
    f("chaptersOpened", chaptersOpened);
    f("houseItemInfos", houseItemInfos);
    f("wordsOnMap", wordsOnMap);
    f("bubbleData", bubbleData);
    f("numberOfLocksOpenedSuccessfully", numberOfLocksOpenedSuccessfully);
    f("lockHintsDisabled", lockHintsDisabled);
    f("trophyGivenToTroll", trophyGivenToTroll);
    f("whenWaslockHintsDisabled", whenWaslockHintsDisabled);
    f("numberOfSessions", numberOfSessions);
    f("totalPlaytimeInSecounds", totalPlaytimeInSecounds);
    f("profileNeedsToUpdateServer", profileNeedsToUpdateServer);
    f("numberOfAlternativesForPadlock", numberOfAlternativesForPadlock);
    // Adds the padlock's fields to this same table and not to one nested within it, so their keys
    // must differ from those here.
    padlock.Describe(f);
    f("foundVowels", foundVowels);
    f("hiddenBookWordEntries", hiddenBookWordEntries);
    f("bookWordEntries", bookWordEntries);
    f("bookProgress", bookProgress);
    f("missionsOnMap", missionsOnMap);
    f("tutorialsOnMap", tutorialsOnMap);
    f("tutorialProgressIndex", tutorialProgressIndex);
    DescribeReportLists(f);
    f("profileID", profileID);
    f("accountID", accountID);
    f("profileIndex", profileIndex);
    f("language", language);
    f("deviceGeneration", deviceGeneration);
    f("operatingSystem", operatingSystem);
    f("graphicsApi", graphicsApi);
    f("testMode", testMode);
    f("email", email);
    f("playerName", playerName);
    f("playerBirthYear", playerBirthYear);
    f("gameVersion", gameVersion);
    f("firstInstalledVersion", firstInstalledVersion);
    f("saveGameVersion", saveGameVersion);
    f("logErrors", logErrors);
    f("approvesToImproveGame", approvesToImproveGame);
}

PersistentData::PersistentData() : PersistentData(DefaultPersistentData::data()) {}

PersistentData::PersistentData(const Json& table)
    : PersistentValues(FromJson<PersistentValues>(WithDefaults(table))) {}

Json PersistentData::GetDataAsHashtable() const {
    return ToJson(*this);
}

const Json& DefaultPersistentData::data() {
    // Null means not loaded yet. It stays null if loading throws, so the next call starts afresh.
    if (defaults->is_null()) LoadDefaultValues();
    return *defaults;
}

void DefaultPersistentData::LoadDefaultValues() {
    // Must not be a PersistentData: its constructor asks for the defaults, which are still null
    // here, and would call this method again without end.
    PersistentValues values;
    values.hiddenBookWordEntries = ReadOldBook();
    // A table that lacks either version is thus given that of the running app.
    values.gameVersion = values.firstInstalledVersion = Device::app().version;

    Json table = ToJson(values);
    // No member has these five keys. They exist in the defaults table alone, and WithDefaults
    // leaves them out when an object is built from it.
    table["bookGoldCoins"] = 0;
    table["housesBought"] = std::array<bool, 9>{};
    table["lastPlayedWorld"] = 0;
    table["totalNumberOfLevelsCompleted"] = 0;
    table["progressStep"] = 0;
    *defaults = std::move(table);
}
