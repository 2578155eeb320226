#include <algorithm>
#include <iostream>

#include <fmt/format.h>

#include "game/save/curriculum/test_results.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "tests/endurance/household_test.h"
#include "tests/endurance/walk_share.h"
#include "tests/harness/robot/robot.h"

// A save that has grown by the histories that play lengthens, each in turn and then all of them
// together, until it is as large as the game reads (or smaller by less than one score of a lock's
// history). Each is started as the family starts the game, two missions are played on it, and the
// game is started again: the child must reach the map both times without a message, play on with
// what was played, and find the learning report's lists whole. The whole walk is in the label
// `walk`; the endurance tests take a sample.

namespace {

/// A list of a save that play makes longer, and an item of it as the game writes one.
struct History {
    const char* path;
    Json item;
};

const History histories[]{
    {"/curriculum/writingLockResults", ToJson(WritingLockResult("", true, "a"))},
    {"/curriculum/plateLockResults", ToJson(PlateLockResult("", true, "sun", 1, 3, 4.5f))},
    {"/curriculum/spinnerLockResult", ToJson(SpinnerLockResult("", false, "sun", 2, 3, 6.25f))},
    {"/curriculum/bubbleResults", ToJson(BubbleResult("", ""))},
    {"/curriculum/plateLockProgression/history", 7},
    {"/curriculum/spinnerLockProgression/history", 12},
    {"/curriculum/plateLockProgress/wordsAnsweredCorrectlyOnFirstTry", "sun"},
    {"/book/lastPuzzledWords", "8d0b4e2c-11aa-4c4e-9a57-3f0c2b7d6e51"},
};

/// The last of them, whose items are the shortest, fills what the others leave.
const History& filler = histories[4];

/// One case of the walk: these histories hold the bulk of the save.
struct Growth {
    std::string name;
    std::vector<const History*> bulk;
    bool inSample;
};

std::vector<Growth> Growths() {
    std::vector<Growth> growths;
    std::vector<const History*> all;
    for (const History& history : histories) {
        growths.push_back({history.path, {&history}, history.path == histories[1].path});
        all.push_back(&history);
    }
    growths.push_back({"every history", all, true});
    return growths;
}

/// The report's lists, which hold each letter or word once and are never cut.
const char* const reportLists[]{"vowelsPlayedWith", "consonantsPlayedWith", "wordsPlayedWith",
                                "vowelsTested",     "consonantsTested",     "wordsTested"};

std::size_t LengthOf(const Json& save) {
    return WriteJson(save, {.indented = true}).size();
}

/// Each list at `paths` given so many more copies of its item.
Json Lengthened(Json save, const std::vector<const History*>& paths, std::size_t more) {
    for (const History* history : paths) {
        Json& list = save[Json::json_pointer(history->path)];
        for (std::size_t i = 0; i < more; i++) list.push_back(history->item);
    }
    return save;
}

/// The most copies that these lists can be given together and leave the save's text no longer
/// than `length`.
std::size_t Room(const Json& save, const std::vector<const History*>& paths, std::size_t length) {
    // Past its first item, each copy adds as much as the one before it.
    const std::size_t once = LengthOf(Lengthened(save, paths, 1));
    const std::size_t each = LengthOf(Lengthened(save, paths, 2)) - once;
    return once > length ? 0 : 1 + (length - once) / each;
}

/// The save grown by play to as large as the game reads.
std::string Grown(const Json& sound, const Growth& growth) {
    constexpr auto largest = static_cast<std::size_t>(Profile::largestSave);
    Json save = Lengthened(sound, growth.bulk, Room(sound, growth.bulk, largest));
    save = Lengthened(save, {&filler}, Room(save, {&filler}, largest));
    return WriteJson(save, {.indented = true});
}

/// The whole walk is in so many cases.
constexpr int wholeWalkCases = 3;

class SaveSizeWalk : public HouseholdTest, public testing::WithParamInterface<WalkShare> {
protected:
    /// Three children, the last of whom plays two missions, so that the histories have begun.
    void MakeSaveByPlay() {
        RaiseChildren(Language::US_English, 12);
        StartApp();
        Launch();
        ReachMapTappingMessages();
        Robot robot(*this);
        ASSERT_TRUE(robot.PlayMissions(2)) << robot.Describe();
        KeepData();
        sound_ = ParseJson(Files::ReadBytes(temporaryFolder() / "kept" / "saves" /
                                            (children.back().id + ".profile")));
    }

    std::vector<Growth> GrowthsOfThisCase() const {
        std::vector<Growth> all = Growths();
        if (GetParam().sample) std::erase_if(all, [](const Growth& g) { return !g.inSample; });
        const int cases = GetParam().sample ? 1 : wholeWalkCases;
        std::vector<Growth> mine;
        for (std::size_t i = GetParam().index; i < all.size(); i += cases) mine.push_back(all[i]);
        return mine;
    }

    void Walk(const Growth& growth) {
        SCOPED_TRACE(growth.name);
        RestoreData();
        StartApp();
        const Child& child = children.back();
        const auto file = Profile::GetSaveFilePath(child.id);
        const auto copy = Profile::GetLastGoodCopyPath(child.id);
        const std::string text = Grown(sound_, growth);
        ASSERT_LE(text.size(), Profile::largestSave);
        for (const auto& place : {file, copy}) Files::Write(place, text);
        const Json grown = ParseJson(text);
        const auto others = OthersFiles();

        StartApp();
        Launch();
        EXPECT_EQ(ReachMapTappingMessages(), 0) << "A save that the game reads is no damage";
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        EXPECT_EQ(SaveManager::currentProfile()->fileId, child.id);
        EXPECT_FALSE(Earnings::Of(*SaveManager::currentProfile()).IsBehind(Earnings::Of(grown)));
        Robot robot(*this);
        EXPECT_TRUE(robot.PlayMissions(2)) << robot.Describe();
        const Earnings played = Earnings::Of(*SaveManager::currentProfile());

        StartApp();
        Launch();
        EXPECT_EQ(ReachMapTappingMessages(), 0) << "The game reads what it wrote";
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        EXPECT_EQ(SaveManager::currentProfile()->fileId, child.id);
        EXPECT_FALSE(Earnings::Of(*SaveManager::currentProfile()).IsBehind(played))
            << "Had " << played << ", and plays on with "
            << Earnings::Of(*SaveManager::currentProfile());
        for (const auto& kept : {file, copy}) {
            SCOPED_TRACE(kept.filename().string());
            ASSERT_EQ(Files::EntryAt(kept), Files::Entry::File);
            const std::string bytes = Files::ReadBytes(kept);
            std::cout << fmt::format("{}: {} bytes grown, {} after play\n",
                                     kept.filename().string(), text.size(), bytes.size());
            EXPECT_LE(bytes.size(), Profile::largestSave);
            const auto save = SaveManager::ReadProfileFromBytes(bytes);
            ASSERT_TRUE(save) << "The game wrote a save that it refuses";
            EXPECT_FALSE(Earnings::Of(*save).IsBehind(played));
            const Json stored = ParseJson(bytes);
            for (const char* list : reportLists) {
                for (const Json& entry : grown["curriculum"][list]) {
                    EXPECT_TRUE(std::ranges::count(stored["curriculum"][list], entry["word"],
                                                   [](const Json& e) { return e["word"]; }))
                        << list << " lost " << entry["word"];
                }
            }
        }
        EXPECT_THAT(Changed(others, OthersFiles()), testing::IsEmpty());
        ExpectEachListedOnce();
    }

    Json sound_;
};

TEST_P(SaveSizeWalk, ASaveAsLargeAsTheGameReadsIsPlayedOnAndReadAgain) {
    TolerateErrors();
    MakeSaveByPlay();
    const auto mine = GrowthsOfThisCase();
    int held = 0;
    for (const Growth& growth : mine) {
        const int failuresBefore = FailuresSoFar();
        // A case that cannot reach the map fails alone, and the walk goes on.
        try {
            Walk(growth);
        } catch (const Error& error) {
            ADD_FAILURE() << growth.name << ": " << error.what();
        }
        held += FailuresSoFar() == failuresBefore;
        if (HasFatalFailure()) break;
    }
    RecordProperty("turns", std::to_string(Growths().size()));
    RecordProperty("cases taken", std::to_string(mine.size()));
    RecordProperty("held", std::to_string(held));
    std::cout << fmt::format(
        "Of {} saves grown as large as the game reads: {} taken here, {} held\n", Growths().size(),
        mine.size(), held);
}

INSTANTIATE_TEST_SUITE_P(Sample, SaveSizeWalk, testing::ValuesIn(WalkShares(true, 1)),
                         [](const auto& info) { return std::to_string(info.param.index); });
INSTANTIATE_TEST_SUITE_P(Whole, SaveSizeWalk, testing::ValuesIn(WalkShares(false, wholeWalkCases)),
                         [](const auto& info) { return std::to_string(info.param.index); });

}  // namespace
