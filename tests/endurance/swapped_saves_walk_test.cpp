#include <array>
#include <filesystem>
#include <functional>
#include <iostream>

#include <fmt/format.h>

#include "family/profiles/menu/game_profile_list_view.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/ui/native_dialog.h"
#include "tests/endurance/household_test.h"
#include "tests/endurance/walk_share.h"
#include "tests/harness/robot/robot.h"

// Children's files in one another's places: two children's saves and their last good copies
// swapped, the saves alone or the copies alone, those of all three turned round, a sibling's save
// and copy over a child's own, and a byte copy of a child's save left as a last good copy alone
// under a number that no child has. Each child plays their own game or none: swapped files are put
// back without a word, a child whose own save is nowhere is told of once and begins again, what lay
// in their place kept aside, and a copy is nobody's, left as it is. The whole walk is in the label
// `walk`; the endurance tests take the cases that once did harm, and a draw. A start cut short at
// any step of the putting back leaves each child's progress to be reached at the next.

namespace {

namespace fs = std::filesystem;

constexpr int childCount = 3;
/// The child who plays at every start, as the family was raised.
constexpr int playsFirst = childCount - 1;
/// A number that no child has.
constexpr const char* unusedId = "1004";

/// What is done to the children's files.
struct Moving {
    enum Kind {
        /// Child i's place is given the save of child `saveFrom[i]`, and the last good copy of
        /// child `copyFrom[i]`.
        Placed,
        /// Child `child`'s save, byte for byte, becomes the last good copy of `unusedId`.
        LoneCopy,
    };
    std::string name;
    Kind kind;
    std::array<int, childCount> saveFrom{0, 1, 2};
    std::array<int, childCount> copyFrom{0, 1, 2};
    int child = 0;

    /// The child whose own save is left nowhere, or -1.
    int Unplaced() const {
        for (int child = 0; child < childCount; child++) {
            if (kind == Placed && std::ranges::find(saveFrom, child) == saveFrom.end() &&
                std::ranges::find(copyFrom, child) == copyFrom.end()) {
                return child;
            }
        }
        return -1;
    }
};

void PrintTo(const Moving& moving, std::ostream* out) {
    *out << moving.name;
}

std::vector<Moving> AllMovings() {
    constexpr const char* names[]{"Ada", "Bo", "Cy"};
    std::vector<Moving> all;
    for (int a = 0; a < childCount; a++) {
        for (int b = a + 1; b < childCount; b++) {
            for (const auto& [what, saves, copies] : {std::tuple{"saves and copies", true, true},
                                                      {"saves", true, false},
                                                      {"copies", false, true}}) {
                Moving swap{fmt::format("{}'s and {}'s {} swapped", names[a], names[b], what),
                            Moving::Placed};
                for (auto* from :
                     {saves ? &swap.saveFrom : nullptr, copies ? &swap.copyFrom : nullptr}) {
                    if (from) std::swap((*from)[a], (*from)[b]);
                }
                all.push_back(swap);
            }
        }
    }
    for (const int turn : {1, 2}) {
        Moving round{fmt::format("the three turned round by {}", turn), Moving::Placed};
        for (int child = 0; child < childCount; child++) {
            round.saveFrom[child] = round.copyFrom[child] = (child + turn) % childCount;
        }
        all.push_back(round);
    }
    for (int from = 0; from < childCount; from++) {
        for (int to = 0; to < childCount; to++) {
            if (from == to) continue;
            Moving over{fmt::format("{}'s save and copy over {}'s", names[from], names[to]),
                        Moving::Placed};
            over.saveFrom[to] = over.copyFrom[to] = from;
            all.push_back(over);
        }
    }
    for (int child = 0; child < childCount; child++) {
        Moving lone{fmt::format("a copy of {}'s save alone under a new number", names[child]),
                    Moving::LoneCopy};
        lone.child = child;
        all.push_back(lone);
    }
    return all;
}

/// Those that once let a child play another's game, or told of a damaged save: a swap of the saves
/// and copies, a turn round, a sibling's pair over the child who plays first, and a lone copy.
bool IsOnceHarmful(const Moving& moving) {
    return moving.name == "Bo's and Cy's saves and copies swapped" ||
           moving.name == "the three turned round by 1" ||
           moving.name == "Bo's save and copy over Cy's" ||
           moving.name == "a copy of Bo's save alone under a new number";
}

constexpr int wholeWalkCases = 2;
constexpr int sampleDrawn = 1;

class ChildrensFilesMoved : public HouseholdTest {
protected:
    /// The bytes of each child's save and of their last good copy.
    struct PairOfFiles {
        std::string save, copy;
    };

    std::vector<PairOfFiles> ChildrensFiles() const {
        std::vector<PairOfFiles> files;
        for (const Child& child : children) {
            files.push_back({Files::ReadBytes(Profile::GetSaveFilePath(child.id)),
                             Files::ReadBytes(Profile::GetLastGoodCopyPath(child.id))});
        }
        return files;
    }

    void Move(const Moving& moving) {
        const auto was = ChildrensFiles();
        if (moving.kind == Moving::LoneCopy) {
            Files::Write(Profile::GetLastGoodCopyPath(unusedId), was[moving.child].save);
            return;
        }
        for (int child = 0; child < childCount; child++) {
            Files::Write(Profile::GetSaveFilePath(children[child].id),
                         was[moving.saveFrom[child]].save);
            Files::Write(Profile::GetLastGoodCopyPath(children[child].id),
                         was[moving.copyFrom[child]].copy);
        }
    }

    /// Taps away each message until it holds, and gives their titles.
    std::vector<std::string> TapMessagesUntil(const std::function<bool()>& reached) {
        std::vector<std::string> titles;
        const bool held = RunUntil(
            [&] {
                if (NativeDialog::isShowing()) {
                    titles.push_back(NativeDialog::current()->title);
                    Tap(Target(0.03f, 0.03f));
                }
                return reached() && !NativeDialog::isShowing();
            },
            20);
        if (!held) throw Error("Waited in vain in " + Scenes::active()->name);
        return titles;
    }

    static bool OnTheMap() { return Scenes::active()->name == "MapScene" && IsInGame(); }
    static bool AtTheIntroduction() { return Scenes::active()->name == "Introduction_3"; }

    /// Each of the child's files holds their own game, as they had it.
    void ExpectOwn(const Child& child, const Earnings& earned) {
        for (const auto& file :
             {Profile::GetSaveFilePath(child.id), Profile::GetLastGoodCopyPath(child.id)}) {
            ASSERT_EQ(Files::EntryAt(file), Files::Entry::File) << file.filename();
            const Json save = ParseJson(Files::ReadBytes(file));
            EXPECT_EQ(save.at("fileId"), child.id) << file.filename();
            EXPECT_EQ(save.at("name"), child.nickname) << file.filename();
            EXPECT_EQ(Earnings::Of(save), earned) << file.filename();
        }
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
        for (const auto& card : SceneObject::FindAll<ZevrinFamily::Profiles::GameProfileButton>())
            shown.push_back(card->profile().id);
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(ids)) << "\"Who is playing?\"";
    }

    /// The child who plays first plays on from their own save, every child's files hold their own,
    /// and the parent hears nothing: nothing was lost.
    void ExpectPutBack() {
        EXPECT_THAT(TapMessagesUntil(OnTheMap), testing::IsEmpty());
        const Child& player = children[playsFirst];
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        EXPECT_EQ(SaveManager::currentProfile()->fileId, player.id);
        EXPECT_EQ(SaveManager::currentProfile()->name, player.nickname);
        for (const Child& child : children) ExpectOwn(child, child.earned);
    }

    /// The child whose own save is nowhere is told of once, when they are started, and begins
    /// again, with what lay in their place kept aside whole; the others play on.
    void ExpectNotFound(const Child& unplaced, const PairOfFiles& wasThere) {
        const Child& player = children[playsFirst];
        if (&unplaced != &player) {
            EXPECT_THAT(TapMessagesUntil(OnTheMap), testing::IsEmpty());
            EXPECT_EQ(SaveManager::currentProfile()->name, player.nickname);
            SwitchTo(unplaced);
        }
        EXPECT_THAT(TapMessagesUntil(AtTheIntroduction),
                    testing::ElementsAre("A saved game was not found"));
        EXPECT_FALSE(SaveManager::ProfileLoaded() &&
                     SaveManager::currentProfile()->fileId == unplaced.id)
            << unplaced.nickname << " plays another's game";
        for (const auto& [file, bytes] :
             {std::pair{Profile::GetSaveFilePath(unplaced.id), wasThere.save},
              {Profile::GetLastGoodCopyPath(unplaced.id), wasThere.copy}}) {
            EXPECT_EQ(Files::EntryAt(file), Files::Entry::None) << file.filename();
            const fs::path aside = file.string() + ".1.damaged";
            ASSERT_EQ(Files::EntryAt(aside), Files::Entry::File) << aside.filename();
            EXPECT_EQ(Files::ReadBytes(aside), bytes) << aside.filename();
        }
        for (const Child& child : children) {
            if (&child != &unplaced) ExpectOwn(child, child.earned);
        }
        ExpectEachShownOnce();
    }

    void Walk(const Moving& moving) {
        SCOPED_TRACE(moving.name);
        RestoreData();
        StartApp();
        Move(moving);
        const auto moved = ChildrensFiles();
        const auto saved = SaveManager::FileIdsOnDisk();
        const std::string lone = moving.kind == Moving::LoneCopy
                                     ? Files::ReadBytes(Profile::GetLastGoodCopyPath(unusedId))
                                     : "";

        StartApp();
        Launch();
        if (const int unplaced = moving.Unplaced(); unplaced >= 0) {
            ExpectNotFound(children[unplaced], moved[unplaced]);
            return;
        }
        ExpectPutBack();
        const Child& player = children[playsFirst];
        const auto others = OthersFiles();
        Robot robot(*this);
        EXPECT_TRUE(robot.PlayMissions(2)) << robot.Describe();
        const Earnings played = Earnings::Of(*SaveManager::currentProfile());
        EXPECT_TRUE(player.earned.IsBehind(played)) << "Nothing was earned in two missions";
        ExpectOwn(player, played);
        EXPECT_THAT(Changed(others, OthersFiles()), testing::IsEmpty()) << "Another child's files";
        if (moving.kind == Moving::LoneCopy) {
            EXPECT_EQ(Files::ReadBytes(Profile::GetLastGoodCopyPath(unusedId)), lone)
                << "The copy is left as it is";
            EXPECT_EQ(Files::EntryAt(Profile::GetSaveFilePath(unusedId)), Files::Entry::None);
        }
        EXPECT_THAT(SaveManager::FileIdsOnDisk(), testing::UnorderedElementsAreArray(saved))
            << "A save was made for someone else";
        ExpectEachShownOnce();
    }
};

class ChildrensFilesMovedWalk : public ChildrensFilesMoved,
                                public testing::WithParamInterface<WalkShare> {
protected:
    std::vector<Moving> MovingsOfThisShare(const std::vector<Moving>& all) const {
        if (!GetParam().sample) {
            std::vector<Moving> mine;
            for (std::size_t i = GetParam().index; i < all.size(); i += wholeWalkCases)
                mine.push_back(all[i]);
            return mine;
        }
        std::vector<Moving> mine = all;
        RandomGenerator(66).Shuffle(mine);
        const auto others = std::ranges::stable_partition(mine, &IsOnceHarmful);
        mine.resize(others.begin() - mine.begin() + sampleDrawn);
        return mine;
    }
};

TEST_P(ChildrensFilesMovedWalk, EachChildPlaysTheirOwnGameOrIsToldOfOnce) {
    TolerateErrors();
    RaiseChildren();
    KeepData();
    const auto all = AllMovings();
    const auto mine = MovingsOfThisShare(all);
    int held = 0;
    for (const Moving& moving : mine) {
        const int failuresBefore = FailuresSoFar();
        // A case that cannot reach the map fails alone, and the walk goes on.
        try {
            Walk(moving);
        } catch (const Error& error) {
            ADD_FAILURE() << moving.name << ": " << error.what();
        }
        held += FailuresSoFar() == failuresBefore;
        if (HasFatalFailure()) break;
    }
    RecordProperty("turns", std::to_string(all.size()));
    RecordProperty("cases taken", std::to_string(mine.size()));
    RecordProperty("held", std::to_string(held));
    std::cout << fmt::format("Of {} turns of children's files moved: {} taken here, {} held\n",
                             all.size(), mine.size(), held);
}

INSTANTIATE_TEST_SUITE_P(Sample, ChildrensFilesMovedWalk, testing::ValuesIn(WalkShares(true, 1)),
                         [](const auto& info) { return std::to_string(info.param.index); });
INSTANTIATE_TEST_SUITE_P(Whole, ChildrensFilesMovedWalk,
                         testing::ValuesIn(WalkShares(false, wholeWalkCases)),
                         [](const auto& info) { return std::to_string(info.param.index); });

/// Starts cut short while the files are put back: before each step that changes the saves, the
/// device is kept as a kill there would leave it.
class PutBackCutShort : public ChildrensFilesMoved, public testing::WithParamInterface<Moving> {};

TEST_P(PutBackCutShort, LeavesEachChildsProgressToBeReachedAtTheNextStart) {
    TolerateErrors();
    RaiseChildren();
    StartApp();
    Move(GetParam());
    QuitApp();

    std::vector<std::string> cuts;
    const fs::path data = commandLine.runtime.dataDir;
    StartApp();
    FileFaults::Set([&](const FileOperation& operation) {
        using Kind = FileOperation::Kind;
        const bool changes = operation.kind == Kind::Write || operation.kind == Kind::Move ||
                             operation.kind == Kind::Delete || operation.kind == Kind::Append;
        const auto relative = fs::relative(operation.path, SaveManager::GetSavePath());
        if (!changes || relative.empty() || *relative.begin() == "..") return FileFault::None;
        const fs::path device = temporaryFolder() / fmt::format("cut{}", cuts.size());
        fs::copy(data, device, fs::copy_options::recursive);
        constexpr const char* kinds[]{"read", "write", "append", "move", "delete",
                                      "list", "look",  "folder", "flush"};
        cuts.push_back(fmt::format("cut {} before the {} of {}", cuts.size(),
                                   kinds[static_cast<int>(operation.kind)], relative.string()));
        return FileFault::None;
    });
    Launch();
    EXPECT_THAT(TapMessagesUntil(OnTheMap), testing::IsEmpty());
    FileFaults::Clear();
    ASSERT_GE(cuts.size(), 4) << "Two files of each of two children are put back";

    for (std::size_t cut = 0; cut < cuts.size(); cut++) {
        SCOPED_TRACE(cuts[cut]);
        QuitApp();
        fs::remove_all(data);
        fs::copy(temporaryFolder() / fmt::format("cut{}", cut), data, fs::copy_options::recursive);
        StartApp();
        Launch();
        const auto messages = TapMessagesUntil(OnTheMap);
        EXPECT_LE(messages.size(), 1);
        std::cout << cuts[cut] << ": " << (messages.empty() ? "no message" : messages.front())
                  << '\n';
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        EXPECT_EQ(SaveManager::currentProfile()->name, children[playsFirst].nickname);
        for (const Child& child : children) {
            const auto save = SaveManager::ReadProfile(child.id);
            ASSERT_TRUE(save) << child.nickname;
            EXPECT_EQ(save->name, child.nickname);
            EXPECT_EQ(Earnings::Of(*save), child.earned) << child.nickname;
        }
    }
}

std::vector<Moving> CutShort() {
    std::vector<Moving> cases;
    for (const Moving& moving : AllMovings()) {
        if (moving.name == "Bo's and Cy's saves and copies swapped" ||
            moving.name == "the three turned round by 1") {
            cases.push_back(moving);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, PutBackCutShort, testing::ValuesIn(CutShort()),
                         [](const auto& info) {
                             return info.index == 0 ? std::string("Swap") : std::string("Round");
                         });

}  // namespace
