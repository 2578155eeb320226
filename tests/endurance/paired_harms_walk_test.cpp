#include <algorithm>
#include <iostream>
#include <map>

#include <fmt/format.h>

#include "family/profiles/menu/game_profile_list_view.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"
#include "tests/endurance/household_test.h"
#include "tests/endurance/walk_share.h"
#include "tests/harness/child.h"
#include "tests/harness/robot/robot.h"

// Harms that come together on a family's device. The family's list lacks the child who plays, in
// both files, or holds them; and beside it, that child's save is damaged, is a sibling's or
// another family's put in its place, or is gone with a last good copy of another family's left;
// or a copy of one child's save lies under a number that no child has. However many of them the
// parent would hear of, they hear once, and one tap brings the child to their map. The whole walk
// is in the label `walk`; the endurance tests take the cases that once did harm, and a draw.

namespace {

constexpr const char* listKey = "ZevrinFamilyProfiles";

/// Of a child called Zed, with stars that none of this family has.
constexpr const char* strangersId = "7";
constexpr int strangersStars = 5;
/// The file number of a copy.
constexpr const char* unusedId = "kid9";

/// What comes to the saves. `child` is whose save is copied, for a copy; the others harm the child
/// who plays.
struct SaveHarm {
    const char* name;
    enum Kind { Damaged, SiblingsInPlace, AnotherFamilysInPlace, GoneButAnotherFamilysCopy, Copy };
    Kind kind;
    int child = 0;

    /// Whether the parent is to hear of it.
    bool IsTold() const { return kind != Copy; }
    /// Whether the child who plays plays on from another family's save.
    bool IsAnotherFamilys() const {
        return kind == AnotherFamilysInPlace || kind == GoneButAnotherFamilysCopy;
    }
};

const SaveHarm saveHarms[]{
    {"its save damaged", SaveHarm::Damaged},
    {"its save a sibling's", SaveHarm::SiblingsInPlace},
    {"its save another family's", SaveHarm::AnotherFamilysInPlace},
    {"its save gone, and its last good copy another family's", SaveHarm::GoneButAnotherFamilysCopy},
    {"a copy of the first child's save under another number", SaveHarm::Copy, 0},
    {"a copy of the second child's save under another number", SaveHarm::Copy, 1},
    {"a copy of the save of the child who plays under another number", SaveHarm::Copy, 2},
};

struct Pair {
    /// Whether the list lacks the child who plays, in the preferences and in their spare.
    bool listLacksThePlayer;
    const SaveHarm* save;

    bool IsTold() const { return listLacksThePlayer || save->IsTold(); }

    std::string Describe() const {
        return fmt::format(
            "{}, {}", listLacksThePlayer ? "the list lacks the child who plays" : "the list whole",
            save->name);
    }

    /// Those that once brought two messages or a fourth child: a harmed save of a child whom the
    /// list lacks, a last good copy alone of another family's, and a copy of the save of the child
    /// who plays.
    bool IsOnceHarmful() const {
        return (listLacksThePlayer && (save->kind == SaveHarm::Damaged ||
                                       save->kind == SaveHarm::AnotherFamilysInPlace)) ||
               (!listLacksThePlayer && (save->kind == SaveHarm::GoneButAnotherFamilysCopy ||
                                        (save->kind == SaveHarm::Copy && save->child == 2)));
    }
};

std::vector<Pair> AllPairs() {
    std::vector<Pair> all;
    for (const bool lacks : {false, true}) {
        for (const SaveHarm& harm : saveHarms) all.push_back({lacks, &harm});
    }
    return all;
}

/// The whole walk is in so many cases, each of which takes every this many pairs; the sample takes
/// those that once did harm, and a draw of the others.
constexpr int wholeWalkCases = 2;
constexpr int sampleDrawn = 1;

class PairedHarmsWalk : public HouseholdTest, public testing::WithParamInterface<WalkShare> {
protected:
    std::vector<Pair> PairsOfThisShare(const std::vector<Pair>& all) const {
        if (!GetParam().sample) {
            std::vector<Pair> mine;
            for (std::size_t i = GetParam().index; i < all.size(); i += wholeWalkCases)
                mine.push_back(all[i]);
            return mine;
        }
        std::vector<Pair> mine = all;
        RandomGenerator(54).Shuffle(mine);
        const auto others = std::ranges::stable_partition(mine, &Pair::IsOnceHarmful);
        mine.resize(others.begin() - mine.begin() + sampleDrawn);
        return mine;
    }

    /// Takes the child who plays out of the list, which still names them current.
    static void LeaveOutOfTheList(const Files::Path& preferences, const std::string& id) {
        Json values = ParseJson(Files::ReadBytes(preferences));
        Json list = ParseJson(values.at(listKey).get<std::string>());
        auto& profiles = list.at("profiles");
        profiles.erase(std::ranges::find_if(
            profiles, [&](const Json& entry) { return entry.at("id") == id; }));
        values[listKey] = WriteJson(list);
        Files::Write(preferences, WriteJson(values, {.indented = true}));
    }

    std::string AnotherFamilysSave() const {
        const auto zed = SaveManager::ReadProfileFromBytes(
            Files::ReadBytes(Profile::GetSaveFilePath(children.front().id)));
        zed->fileId = strangersId;
        zed->name = "Zed";
        GiveStars(*zed, strangersStars);
        return zed->ToJson();
    }

    /// Does it, and gives what the child who plays must play on with at least.
    Earnings Harm(const Pair& pair) {
        const Child& player = children.back();
        const Files::Path save = Profile::GetSaveFilePath(player.id);
        const Files::Path copy = Profile::GetLastGoodCopyPath(player.id);
        if (pair.listLacksThePlayer) {
            LeaveOutOfTheList(Folders::platform() / "preferences.json", player.id);
            LeaveOutOfTheList(Folders::platform() / "preferences.spare.json", player.id);
        }
        switch (pair.save->kind) {
            case SaveHarm::Damaged: {
                const std::string bytes = Files::ReadBytes(save);
                Files::Write(save, bytes.substr(0, bytes.size() / 2));
                break;
            }
            case SaveHarm::SiblingsInPlace:
                Files::Write(save, Files::ReadBytes(Profile::GetSaveFilePath(children.front().id)));
                break;
            case SaveHarm::AnotherFamilysInPlace:
                Files::Write(save, AnotherFamilysSave());
                return Earnings::Of(ParseJson(Files::ReadBytes(save)));
            case SaveHarm::GoneButAnotherFamilysCopy:
                Files::Write(copy, AnotherFamilysSave());
                Files::Delete(save);
                return Earnings::Of(ParseJson(Files::ReadBytes(copy)));
            case SaveHarm::Copy:
                Files::Write(
                    Profile::GetSaveFilePath(unusedId),
                    Files::ReadBytes(Profile::GetSaveFilePath(children[pair.save->child].id)));
                break;
        }
        return player.earned;
    }

    void Walk(const Pair& pair) {
        SCOPED_TRACE(pair.Describe());
        RestoreData();
        StartApp();
        const Child& player = children.back();
        const Earnings expected = Harm(pair);
        const auto others = OthersFiles();
        const auto saved = SaveManager::FileIdsOnDisk();

        StartApp();
        Launch();
        // One message says what happened, and one tap passes it.
        EXPECT_EQ(ReachMapTappingMessages(), pair.IsTold() ? 1 : 0);
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        EXPECT_EQ(SaveManager::currentProfile()->fileId, player.id);
        Robot robot(*this);
        EXPECT_TRUE(robot.PlayMissions(2)) << robot.Describe();
        const Earnings played = Earnings::Of(*SaveManager::currentProfile());
        EXPECT_FALSE(played.IsBehind(expected))
            << "Had " << expected << ", and plays on with " << played;
        for (const auto& kept :
             {Profile::GetSaveFilePath(player.id), Profile::GetLastGoodCopyPath(player.id)}) {
            const auto save = SaveManager::ReadProfileFromBytes(Files::ReadBytes(kept));
            EXPECT_TRUE(save) << kept.filename() << " holds no save";
            if (!save) continue;
            EXPECT_EQ(Earnings::Of(*save), played) << kept.filename();
            EXPECT_EQ(save->fileId, player.id) << kept.filename();
        }
        // A copy among them, as it was.
        EXPECT_THAT(Changed(others, OthersFiles()), testing::IsEmpty()) << "Another child's files";
        EXPECT_THAT(SaveManager::FileIdsOnDisk(), testing::UnorderedElementsAreArray(saved))
            << "A save was made for someone else";
        ExpectEachShownOnce();
    }

    /// "Who is playing?" shows each child of the family once, with a nickname, and no other.
    void ExpectEachShownOnce() {
        std::vector<std::string> ids;
        for (const Child& child : children) ids.push_back(child.id);
        std::vector<std::string> listed;
        for (const auto& profile : family().ProfileManager->profiles()) {
            listed.push_back(profile->id());
            EXPECT_FALSE(profile->nickname.empty()) << profile->id() << " is listed without a name";
        }
        EXPECT_THAT(listed, testing::UnorderedElementsAreArray(ids)) << "The list of children";
        LeaveGame();
        WaitFor("the children's cards", [&] {
            return SceneObject::FindAll<ZevrinFamily::Profiles::GameProfileButton>().size() >=
                   ids.size();
        });
        RunFor(0.6);
        std::vector<std::string> shown;
        for (const auto& card : SceneObject::FindAll<ZevrinFamily::Profiles::GameProfileButton>()) {
            shown.push_back(card->profile().id);
            EXPECT_FALSE(card->profile().nickname.empty()) << card->profile().id << "'s card";
        }
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(ids)) << "\"Who is playing?\"";
    }
};

TEST_P(PairedHarmsWalk, TheParentHearsOnceAndTheChildWhoPlaysPlaysOn) {
    TolerateErrors();
    RaiseChildren();
    KeepData();
    const auto all = AllPairs();
    const auto mine = PairsOfThisShare(all);
    int held = 0;
    for (const Pair& pair : mine) {
        const int failuresBefore = FailuresSoFar();
        // A case that cannot reach the map fails alone, and the walk goes on.
        try {
            Walk(pair);
        } catch (const Error& error) {
            ADD_FAILURE() << pair.Describe() << ": " << error.what();
        }
        held += FailuresSoFar() == failuresBefore;
        if (HasFatalFailure()) break;
    }
    RecordProperty("turns", std::to_string(all.size()));
    RecordProperty("cases taken", std::to_string(mine.size()));
    RecordProperty("held", std::to_string(held));
    std::cout << fmt::format("Of {} turns of harms together: {} taken here, {} held\n", all.size(),
                             mine.size(), held);
}

INSTANTIATE_TEST_SUITE_P(Sample, PairedHarmsWalk, testing::ValuesIn(WalkShares(true, 1)),
                         [](const auto& info) { return std::to_string(info.param.index); });
INSTANTIATE_TEST_SUITE_P(Whole, PairedHarmsWalk,
                         testing::ValuesIn(WalkShares(false, wholeWalkCases)),
                         [](const auto& info) { return std::to_string(info.param.index); });

}  // namespace
