/*
 * Checks what a profile's file holds and how the profile comes back from it: when new, after a
 * restart, from an old file with gaps and from one that cannot be read. Most tests change a child
 * through its records or edit its stored JSON, load it again through SaveManager and compare the
 * two. The rest try rules of single records, such as finder tags, completed pages and dates.
 */
#include "game/foundation/event_helper.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/records/achievement_progression.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/house_data.h"
#include "game/save/records/map_data.h"
#include "platform/text/strings.h"
#include "tests/game/save/save_test.h"

namespace {

using ProfileTest = SaveTest;
using Tamrion::Helpers::EventHelper;
using namespace testing;

// Joins the names in the order the JSON holds them, so a comparison covers the order of the
// members as well as their presence.
std::string KeysOf(const Json& record) {
    std::vector<std::string> keys;
    for (const auto& member : record.items()) keys.push_back(member.key());
    return Strings::Join(keys, " ");
}

TEST_F(ProfileTest, ANewOneIsWrittenRecordedAndAnnounced) {
    std::vector<Language> started;
    EventHelper::onGameStarted.Subscribe(AppLifetime(),
                                         [&](Language language) { started.push_back(language); });
    // No id is given here, so one of six letters and digits is made up. The test of the failed
    // save passes "kid" itself.
    const ProfileInfo info("Åsa", 2019, Language::Norwegian);
    ASSERT_TRUE(SaveManager::CreateNewProfile(info, "WHY"));

    const std::string id = info.fileId();
    EXPECT_THAT(id, MatchesRegex("[0-9A-Za-z]{6}"));
    // The bytes show the layout too: an indent of two spaces, and the Å written as it is and not
    // as an escape.
    EXPECT_THAT(BytesOf(id),
                StartsWith("{\n  \"fileId\": \"" + id + "\",\n  \"name\": \"Åsa\",\n"));
    EXPECT_THAT(History(),
                MatchesRegex("PROFILE_CREATED FILEID: " + id + " : WHY - 09/10/2025 10:00:00\n"));
    EXPECT_THAT(started, ElementsAre(Language::Norwegian));
    // Creating a profile does not load it; that takes a call to ChangeProfile.
    EXPECT_FALSE(SaveManager::ProfileLoaded());

    const Json json = Stored(id);
    EXPECT_EQ(
        KeysOf(json),
        "fileId name birthYear language dataGeneration dataFormatInt profileFirstCreatedVersion "
        "game map book curriculum houses achievements help creationDate playTime gameVersion");
    EXPECT_EQ(json["dataFormatInt"], 1);
    EXPECT_EQ(json["dataGeneration"], 0);
    // The same day as in the history line above, which puts the month first: 243 days up to the
    // end of August and 10 in September make 253.
    EXPECT_EQ(WriteJson(json["creationDate"]), R"({"dayOfYear":253,"year":2025})");
    EXPECT_EQ(WriteJson(json["book"]["stickerSlotContent"]), "[1,2,3,4,5,6,7,8,9,0,0,0,10]");
    const auto words = BookWordManager::GetAllBookWords(Language::Norwegian);
    ASSERT_EQ(json["book"]["bookProgress"].size(), words.size());
    EXPECT_EQ(WriteJson(json["book"]["bookProgress"][0]),
              R"({"guid":")" + words.at(0)->guid +
                  R"(","finderTag":null,"isSolved":false,"hasBeenPlacedOnMap":false})");
}

TEST_F(ProfileTest, OneThatCannotBeSavedIsNeitherRecordedNorAnnounced) {
    ExpectError("nothing was saved");
    // Being called at all is the failure: no game may be announced that is not on the disk.
    EventHelper::onGameStarted.Subscribe(AppLifetime(), [] { ADD_FAILURE(); });
    FailEvery(FileOperation::Kind::Write, FileFault::DiskFull);
    EXPECT_FALSE(SaveManager::CreateNewProfile({"kid", "Ada", -1, Language::US_English}, "WHY"));
    EXPECT_THAT(SaveFiles(), IsEmpty());
    EXPECT_EQ(History(), "");
}

TEST_F(ProfileTest, EveryLanguageHasBubbleWordsShortestFirst) {
    for (const Language language : Languages()) {
        const auto pairs = CurriculumData::PopulateBubbleData(language);
        ASSERT_FALSE(pairs.empty()) << EnumName(language);
        EXPECT_TRUE(std::ranges::is_sorted(pairs, {}, &BubblePair::difficulity));
        for (const BubblePair& pair : pairs) {
            // A mark splits each word into two halves and does not count towards the difficulty. A
            // word written "ca*t" would have the halves "ca" and "t" and the difficulty 3.
            const auto halves = Strings::SplitAtAny(pair.word, U"*-", Strings::EmptyParts::Drop);
            ASSERT_EQ(halves.size(), 2) << pair.word;
            EXPECT_EQ(pair.difficulity, Strings::Characters(halves[0] + halves[1]).size());
            EXPECT_FALSE(pair.containedVowels.empty()) << pair.word;
        }
    }
}

TEST_F(ProfileTest, TwoChildrenKeepTheirOwnProgressOverARestart) {
    const auto ada = StartChild(Language::US_English, {.fileId = "ada", .stars = 9});
    // From here on, something is put into nearly every kind of record, so that comparing the whole
    // JSON after the restart would show any that is not written or not read back.
    ada->SetPlayTime(125);
    ada->map.wordsOnMap.push_back(std::make_shared<MapWord>(MapWord{3, "g"}));
    ada->book.postBookWords.Set("g", std::make_shared<BookWord>("g", "cat", 1, 2, 3));
    ada->houses.GetHouseProgressByActorIndex(ActorIndex::dizo)
        ->ownedFurniture.push_back({"lamp", {0.1f, 2, 0}, -1});
    ada->achievements.trackables.Collect_Letters.Set(U'å');
    ada->achievements.actions.Find_Verozero.Get(ActorIndex::zavo).Set(true);
    ada->curriculum.AddTestResult(std::make_shared<SpinnerLockResult>("id", true, "a", 2, 3, 1));
    ada->curriculum.UpdateWordsTested("cat", ada->language);
    ada->curriculum.plateLockProgression.AddScore(3);
    ASSERT_TRUE(ada->Save());
    const std::string adasGame = ada->ToJson();
    StartChild(Language::Norwegian, {.fileId = "bo"});

    // The restart drops what is in memory, so both children have to come from their files.
    StartApp();
    ASSERT_TRUE(SaveManager::ChangeProfile("bo"));
    EXPECT_EQ(SaveManager::currentProfile()->language, Language::Norwegian);
    EXPECT_EQ(SaveManager::currentProfile()->game.starsEarned, 0);
    ASSERT_TRUE(SaveManager::ChangeProfile("ada"));
    EXPECT_EQ(SaveManager::currentProfile()->ToJson(), adasGame);
    // 125 seconds are two whole minutes; the rest is cut off.
    EXPECT_EQ(SaveManager::currentProfile()->GetPlaytimeInMinutes(), 2);

    const Json json = Stored("ada");
    // The result's "id" is not written to the file, while its other values are.
    EXPECT_EQ(
        WriteJson(json["curriculum"]["spinnerLockResult"]),
        R"([{"attempts":2,"duration":1.0,"numberOfAlternatives":3,"type":2,"solved":true,"solution":"a"}])");
    EXPECT_EQ(WriteJson(json["achievements"]["trackables"]["Collect_Letters"]),
              R"({"letters":{"å":1}})");
    // The three share one entry, but its name is spelled zavoZuruDizo here and zuruDizoZavo among
    // the houses. Saved files hold both spellings, so neither can be changed without losing what
    // is stored under it.
    EXPECT_EQ(json["achievements"]["actions"]["Find_Verozero"]["zavoZuruDizo"]["progress"], true);
    EXPECT_EQ(json["houses"]["zuruDizoZavo"]["ownedFurniture"][0]["prefabUniqueId"], "lamp");
}

TEST_F(ProfileTest, AnOldFileWithGapsCanBePlayed) {
    StartChild(Language::US_English, {.fileId = "old", .stars = 2});
    Json old = Stored("old");
    // What older versions did not write, or wrote as null.
    for (const char* member : {"dataGeneration", "dataFormatInt", "achievements"})
        old.erase(member);
    old["help"] = nullptr;
    old["map"].erase("levelsGeneratedSinceBonusLevel");
    old["houses"]["dora"].erase("specialPresents");
    old["book"].erase("lastPuzzledWords");
    old["curriculum"].erase("bubbleProgress");
    // A list shorter than it is now, and what a reader ignores.
    old["book"]["bookProgress"] = Json::array();
    old["curriculum"]["writingLockProgress"]["mistakeHistory"] = Json::array();
    old["unknown"] = {1};
    old["gameVersion"] = 5;
    old["game"]["goldPrMoneybag"] = "many";
    // The file begins with a UTF-8 byte order mark, which the reader has to skip.
    Files::Write(PathOf("old"), "\xEF\xBB\xBF" + WriteJson(old));
    ASSERT_TRUE(SaveManager::ChangeProfile("old"));
    const auto child = SaveManager::currentProfile();

    EXPECT_EQ(child->dataFormatInt, 0) << "It is migrated";
    EXPECT_TRUE(child->achievements.isMissing) << "It is rebuilt from the progress";
    EXPECT_EQ(child->game.starsEarned, 2);
    EXPECT_EQ(child->book.GetNumberOfChaptersOpened(), 1);
    // The empty list is filled up to all the words of the language, so code that goes by a word's
    // index finds its entry.
    EXPECT_EQ(child->book.bookProgress.size(),
              BookWordManager::GetAllBookWords(Language::US_English).size());
    // The bubble words of its own language, not those that the reader fills a gap with.
    EXPECT_EQ(child->curriculum.bubbleProgress.size(),
              CurriculumData::PopulateBubbleData(Language::US_English).size());
    EXPECT_THAT(child->curriculum.plateLockResults, IsEmpty());
    // The history was stored empty. It must be back at its five places, with -1 for an unused one,
    // before a result can go into the first.
    child->curriculum.writingLockProgress.AddCompletionInfo(1);
    EXPECT_THAT(child->curriculum.writingLockProgress.mistakeHistory,
                ElementsAre(1, -1, -1, -1, -1));
    // Although the achievements are still to be rebuilt, their counters can already be used.
    EXPECT_EQ(child->achievements.trackables.Collect_Coins.Set(4), 4);
    EXPECT_TRUE(child->Save());
}

TEST_F(ProfileTest, PlayTimeIsTakenOnlyFromAFileThatIsReadWhole) {
    const auto child = StartChild();
    child->SetPlayTime(50);
    ExpectError("Error: Profile Could Not Load!");
    // "help" is a number where a record belongs, so the whole read fails. Its play time of 7 must
    // not get through, although it stands before the bad member.
    EXPECT_FALSE(SaveManager::ReadProfileFromBytes(R"({"fileId":"auto","playTime":7,"help":3})"));
    EXPECT_TRUE(SaveManager::ProfilesExist());
    EXPECT_EQ(child->playTime(), 50);
    Json whole = ParseJson(child->ToJson());
    whole["playTime"] = 70;
    EXPECT_TRUE(SaveManager::ReadProfileFromBytes(WriteJson(whole)));
    // The child object was not loaded again. Its play time still changes, because it is kept in
    // the preferences and not in the object.
    EXPECT_EQ(child->playTime(), 70);
    // The preference counts what was played since the file was last saved.
    whole["playTime"] = 7;
    // The larger value wins: 70 from the file replaced 50, but 7 does not replace 70. Otherwise
    // reading an older file would lose time already played.
    EXPECT_TRUE(SaveManager::ReadProfileFromBytes(WriteJson(whole)));
    EXPECT_EQ(child->playTime(), 70);
}

TEST_F(ProfileTest, APageIsCompleteWhenAllItsWordsAreSolved) {
    const auto child = StartChild();
    const int page = child->book.bookProgress[0]->GetBookWord()->pageNumber;
    for (const auto& progress : child->book.bookProgress) {
        if (progress->GetBookWord()->pageNumber != page) continue;
        // Checked before each word is solved, so the page is shown to be incomplete right up to
        // its last word.
        EXPECT_EQ(child->book.GetNumberOfPagesCompleted(), 0);
        progress->SetSolved();
    }
    EXPECT_EQ(child->book.GetNumberOfPagesCompleted(), 1);
    EXPECT_FALSE(child->book.IsComplete());
    // Far more stars than the book has words, which solves them all.
    EXPECT_TRUE(StartChild(Language::US_English, {.stars = 9999})->book.IsComplete());
}

TEST_F(ProfileTest, AFinderTagIsNeverEmptiedNorChangedOnceSolved) {
    ExpectError("finderTag was attempted set to empty!");
    ExpectError("cannot change findertag after the word has been solved!");
    BookProgress progress("g");
    // The order matters: the empty tag is refused while the word is still open, and "i" is refused
    // only because the word has been solved by then. Both leave "o" in place.
    progress.SetFinderTag("o");
    progress.SetFinderTag("");
    progress.SetSolved();
    progress.SetFinderTag("i");
    EXPECT_EQ(progress.finderTag(), "o");
}

TEST_F(ProfileTest, DaysOutsideTheYearAreClamped) {
    const auto day = [](int number) {
        // Doubled braces are how fmt writes a single one, so day 34 gives
        // {"dayOfYear":34,"year":2024}.
        return ReadJson<SimpleDate>(fmt::format(R"({{"dayOfYear":{},"year":2024}})", number))
            .ToDateTime()
            .Format("yyyy-MM-dd");
    };
    EXPECT_EQ(day(0), "2024-01-01");
    // January takes 31 of the 34 days, which leaves the third of February. Day 0 is raised to the
    // first day, and 400 is lowered to the last of the year's 366.
    EXPECT_EQ(day(34), "2024-02-03");
    EXPECT_EQ(day(400), "2024-12-31");
}

}  // namespace
