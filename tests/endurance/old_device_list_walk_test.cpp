#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "family/profiles/menu/game_profile_list_view.h"
#include "game/save/account.h"
#include "game/save/local_settings.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"
#include "tests/endurance/household_test.h"
#include "tests/endurance/walk_share.h"
#include "tests/harness/child.h"
#include "tests/harness/robot/robot.h"

// A device that version 5 played, as the migration finds one: Ada's and Bo's saves of a version
// before the data format, each with its last good copy, the old account and settings files, and
// the family's list naming both in the preferences and in their spare. The list is lost: taken out
// of the preferences, of their spare or of both, damaged in one or both, or both files are gone;
// and Ada, or else Bo, was the last to play. The family starts the game twice, and a parent then
// adds a child. Where either file holds the list, it is taken, and the migration gives each child
// their save under their id; where neither does, the saves are the family's children, listed by
// their names, and the one who played last plays on, with one message. The first start of a device
// that lacks the list in the preferences or in both files is also killed at each operation that
// changes its saves or its preferences, and the next start must take up what it cut short. The
// whole walk is in the label `walk`; the endurance tests take the cases that once did harm, and
// one of the kills of each.

namespace {

namespace fs = std::filesystem;

/// What came to the list.
enum class Harm { TakenOut, Damaged, FilesRemoved };
/// Which of the two files of the preferences it came to.
enum class Where { Preferences, Spare, Both };

struct Loss {
    const char* name;
    Harm harm;
    Where where;
    bool onceHarmful;
};

const Loss losses[]{
    {"TakenOutOfThePreferences", Harm::TakenOut, Where::Preferences, true},
    {"TakenOutOfTheSpare", Harm::TakenOut, Where::Spare, false},
    {"TakenOutOfBoth", Harm::TakenOut, Where::Both, true},
    {"DamagedInThePreferences", Harm::Damaged, Where::Preferences, false},
    {"DamagedInTheSpare", Harm::Damaged, Where::Spare, false},
    {"DamagedInBoth", Harm::Damaged, Where::Both, false},
    {"BothFilesRemoved", Harm::FilesRemoved, Where::Both, true},
};

struct Case {
    const Loss* loss;
    bool adaPlayedLast;

    bool IsListFound() const { return loss->where != Where::Both; }
    std::string Describe() const {
        return fmt::format("{}, {} played last", loss->name, adaPlayedLast ? "Ada" : "Bo");
    }
};

/// The whole walk is in so many cases, each of which takes every this many of its turns.
constexpr int wholeWalkCases = 2;

constexpr const char* listKey = "ZevrinFamilyProfiles";
constexpr const char* soundList =
    R"({"profiles":[{"id":"family-ada","nickname":"Ada","data":[]},)"
    R"({"id":"family-bo","nickname":"Bo","data":[]}],"current":"family-ada","capacity":0})";

/// The children as the old saves hold them: their ids there, their names and their stars.
struct OldChild {
    const char* oldId;
    const char* familyId;
    const char* nickname;
    int stars;
};

const OldChild ada{"a", "family-ada", "Ada", 12};
const OldChild bo{"c", "family-bo", "Bo", 7};

class OldDeviceListWalk : public HouseholdTest, public testing::WithParamInterface<WalkShare> {
protected:
    static Files::Path MainFile() { return Folders::platform() / "preferences.json"; }
    static Files::Path SpareFile() { return Folders::platform() / "preferences.spare.json"; }

    /// A save as a version before the data format wrote it, and its last good copy beside it.
    void PutOldSave(const OldChild& child) {
        StartChild(Language::US_English,
                   {.fileId = child.oldId, .name = child.nickname, .stars = child.stars});
        SaveManager::UnloadCurrentProfile();
        Json save = ParseJson(Files::ReadBytes(Profile::GetSaveFilePath(child.oldId)));
        for (const char* member : {"dataFormatInt", "dataGeneration", "achievements"})
            save.erase(member);
        save["game"]["goldCoins"] = 777;
        for (const auto& file :
             {Profile::GetSaveFilePath(child.oldId), Profile::GetLastGoodCopyPath(child.oldId)})
            Files::Write(file, WriteJson(save));
        oldEarnings_[child.oldId] = Earnings::Of(save);
    }

    void MakeOldDevice() {
        StartApp();
        Preferences::SetString(listKey, soundList);
        ASSERT_TRUE(Preferences::Save());
        PutOldSave(ada);
        PutOldSave(bo);
        Files::Write(Tumo::SaveManagment::v3::Account::GetAccountFilePath(),
                     R"({"saveGameVersion": "5.0.0"})");
        Files::Write(Tumo::SaveManagment::v3::LocalSettings::GetLocalSettingsFilePath(), "{}");
        KeepData();
    }

    static void Lose(const Loss& loss) {
        std::vector<Files::Path> files;
        if (loss.where != Where::Spare) files.push_back(MainFile());
        if (loss.where != Where::Preferences) files.push_back(SpareFile());
        for (const Files::Path& file : files) {
            if (loss.harm == Harm::FilesRemoved) {
                Files::Delete(file);
                continue;
            }
            Json values = ParseJson(Files::ReadBytes(file));
            if (loss.harm == Harm::TakenOut)
                values.erase(listKey);
            else
                values[listKey] = R"({"profiles":[{"id":"family-ada",)";
            Files::Write(file, WriteJson(values, {.indented = true}));
        }
    }

    /// The one who played last has the newer files.
    static void MakeLastToPlay(const OldChild& last, const OldChild& other) {
        const auto now = fs::file_time_type::clock::now();
        for (const auto& [child, age] :
             {std::pair{&other, std::chrono::hours(2)}, std::pair{&last, std::chrono::hours(1)}}) {
            for (const auto& file : {Profile::GetSaveFilePath(child->oldId),
                                     Profile::GetLastGoodCopyPath(child->oldId)})
                fs::last_write_time(file, now - age);
        }
    }

    /// Who is listed, by id and nickname, and who is current, in the list that the file holds.
    static std::string ListIn(const Files::Path& file) {
        const Json values = ParseJson(Files::ReadBytes(file));
        if (!values.contains(listKey)) return "none";
        const Json list = ParseJson(values.at(listKey).get<std::string>());
        std::vector<std::string> family;
        for (const Json& entry : list.at("profiles")) {
            family.push_back(entry.at("id").get<std::string>() + " " +
                             entry.at("nickname").get<std::string>());
        }
        std::ranges::sort(family);
        return fmt::format("{}; current {}", fmt::join(family, ", "),
                           list.at("current").get<std::string>());
    }

    std::vector<Case> CasesOfThisShare() const {
        std::vector<Case> all;
        for (const Loss& loss : losses) {
            for (const bool adaLast : {true, false}) {
                if (!GetParam().sample || (loss.onceHarmful && adaLast))
                    all.push_back({&loss, adaLast});
            }
        }
        const int cases = GetParam().sample ? 1 : wholeWalkCases;
        std::vector<Case> mine;
        for (std::size_t i = GetParam().index; i < all.size(); i += cases) mine.push_back(all[i]);
        return mine;
    }

    /// The child who plays reaches the map with what they had, after so many messages; every child
    /// is listed once with their save, and the list in both files names them.
    void ExpectStarted(const std::string& expectedList, const Child& player, int messages) {
        EXPECT_EQ(ReachMapTappingMessages(), messages);
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        const auto playing = SaveManager::currentProfile();
        EXPECT_EQ(playing->fileId, player.id);
        EXPECT_EQ(playing->name, player.nickname);
        EXPECT_EQ(playing->dataFormatInt, 1);
        EXPECT_FALSE(Earnings::Of(*playing).IsBehind(player.earned))
            << "Had " << player.earned << ", and plays on with " << Earnings::Of(*playing);
        ExpectNothingLost();
        for (const Child& child : children)
            EXPECT_EQ(SaveManager::ReadProfile(child.id)->dataFormatInt, 1) << child.nickname;
        ASSERT_TRUE(Preferences::Save());
        for (const auto& file : {MainFile(), SpareFile()})
            EXPECT_EQ(ListIn(file), expectedList) << file.filename();
    }

    void Walk(const Case& walked) {
        SCOPED_TRACE(walked.Describe());
        RestoreData();
        StartApp();
        Lose(*walked.loss);
        const OldChild& last = walked.adaPlayedLast ? ada : bo;
        MakeLastToPlay(last, walked.adaPlayedLast ? bo : ada);
        const bool found = walked.IsListFound();
        const auto idOf = [&](const OldChild& child) {
            return found ? child.familyId : child.oldId;
        };
        children.clear();
        for (const OldChild* child : {&ada, &bo}) {
            children.push_back({child->nickname, idOf(*child), oldEarnings_.at(child->oldId)});
        }
        // Where the list is found, its current child plays.
        const OldChild& player = found ? ada : last;
        const auto playerChild = [&] { return children[&player == &ada ? 0 : 1]; };
        const std::string expectedList =
            fmt::format("{} Ada, {} Bo; current {}", idOf(ada), idOf(bo), idOf(player));

        const std::size_t logAtStart = log().size();
        StartApp();
        Launch();
        if (walked.loss->where == Where::Preferences) {
            EXPECT_EQ(ListIn(SpareFile()), "family-ada Ada, family-bo Bo; current family-ada")
                << "The spare as the game starts";
        }
        // Only where no list was found does the parent hear of it.
        ASSERT_NO_FATAL_FAILURE(ExpectStarted(expectedList, playerChild(), found ? 0 : 1));
        EXPECT_FALSE(Tumo::SaveManagment::v3::Account::Exists()) << "The migration has run";
        std::vector<std::string> told;
        for (std::size_t entry = logAtStart; entry < log().size(); ++entry) {
            if (log()[entry].text.starts_with("Telling the parent: "))
                told.push_back(log()[entry].text.substr(std::size("Telling the parent: ") - 1));
        }
        if (found) {
            EXPECT_THAT(told, testing::IsEmpty());
        } else {
            EXPECT_THAT(told, testing::ElementsAre(walked.loss->harm == Harm::Damaged
                                                       ? "Generic.Alert.ChildrenListDamaged"
                                                       : "Generic.Alert.ChildrenListMissing"));
        }
        Robot robot(*this);
        EXPECT_TRUE(robot.PlayMissions(2)) << robot.Describe();
        children[&player == &ada ? 0 : 1].earned = Earnings::Of(*SaveManager::currentProfile());

        // The second start finds all as the first left it, and says nothing.
        SCOPED_TRACE("The second start");
        StartApp();
        Launch();
        ASSERT_NO_FATAL_FAILURE(ExpectStarted(expectedList, playerChild(), 0));
        ExpectEachListedOnce();
        using ZevrinFamily::Profiles::GameProfileButton;
        EXPECT_EQ(SceneObject::FindAll<GameProfileButton>().size(), 2u)
            << "The cards on \"Who is playing?\"";

        // A child added now is given nobody's play, and takes nobody's save.
        AddChild("Cy");
        const std::string cy = family().ProfileManager->current()->id();
        children.push_back({"Cy", cy, {}, SaveManager::ProfileExists(cy)});
        if (children.back().hasSave)
            EXPECT_EQ(SaveManager::ReadProfile(cy)->game.starsEarned, 0) << "Cy's stars";
        EXPECT_FALSE(SaveManager::ProfileExists("auto"));
        ExpectNothingLost();
    }

    /// Starts the device that has lost its list so, and kills the game as the operation of that
    /// number (from 0) that would change its saves or its preferences begins: a draft's write is
    /// left half done, and nothing after it is done. Without one, it reaches the map. Gives how
    /// many such operations there were.
    int StartKilledAt(const Loss& loss, std::optional<int> kill) {
        RestoreData();
        StartApp();
        Lose(loss);
        MakeLastToPlay(ada, bo);
        const std::string root = commandLine.runtime.dataDir.string();
        const std::string saves = SaveManager::GetSavePath().string();
        const std::string platform = Folders::platform().string();
        QuitApp();
        int changes = 0;
        bool killed = false;
        // However the start ends, the rule goes before what it refers to.
        const struct Lifted {
            ~Lifted() { FileFaults::Clear(); }
        } lifted;
        FileFaults::Set([&](const FileOperation& operation) {
            using enum FileOperation::Kind;
            const std::string path = operation.path.string();
            if (!path.starts_with(root)) return FileFault::None;
            if (killed) return FileFault::Fail;
            const bool changesTheFamilys =
                (path.starts_with(saves) || path.starts_with(platform)) &&
                (operation.kind == Write || operation.kind == Append || operation.kind == Move ||
                 operation.kind == Delete || operation.kind == CreateFolder);
            if (!changesTheFamilys || changes++ != kill) return FileFault::None;
            killed = true;
            killedAt_ = fmt::format("killed at {}, {} {}", *kill, EnumName(operation.kind),
                                    operation.path.filename().string());
            return operation.kind == Write ? FileFault::DiskFull : FileFault::Fail;
        });
        StartApp();
        Launch();
        const bool ended = RunUntil(
            [&] { return killed || (Scenes::active()->name == "MapScene" && IsInGame()); }, 60);
        QuitApp();
        FileFaults::Clear();
        if (!ended) throw Error("The first start neither reached the map nor was killed");
        return changes;
    }

    /// The start after the kill takes up what it cut short: Ada plays on in today's format, with at
    /// most one message, both children are listed once with their saves, and the start after that
    /// says nothing; Bo then plays his own game, which a migration cut short after Ada's save may
    /// bring up to date only now. Tells whether the kill lost the list that the spare held, so
    /// that the children were listed by their saves.
    void ExpectTakenUp(const Loss& loss, bool& listWasLost) {
        SCOPED_TRACE(killedAt_);
        bool byTheirSaves = loss.where == Where::Both;
        listWasLost = false;
        for (const int most : {1, 0}) {
            StartApp();
            Launch();
            EXPECT_LE(ReachMapTappingMessages(), most);
            std::vector<std::string> listed;
            for (const auto& child : family().ProfileManager->profiles())
                listed.push_back(child->id() + " " + child->nickname);
            std::ranges::sort(listed);
            // The first file operation of a start writes the preferences as they were read, and
            // a kill then leaves the list nowhere.
            if (listed == std::vector<std::string>{"a Ada", "c Bo"}) byTheirSaves = true;
            listWasLost = byTheirSaves && loss.where != Where::Both;
            const std::string adaId = byTheirSaves ? ada.oldId : ada.familyId;
            const std::string boId = byTheirSaves ? bo.oldId : bo.familyId;
            EXPECT_THAT(listed, testing::ElementsAre(adaId + " Ada", boId + " Bo"));
            ExpectPlays(adaId, "Ada", oldEarnings_.at("a"));
            const auto bos = SaveManager::ReadProfile(boId);
            ASSERT_TRUE(bos) << "Bo's save";
            EXPECT_FALSE(Earnings::Of(*bos).IsBehind(oldEarnings_.at("c")));
            ASSERT_TRUE(Preferences::Save());
            for (const auto& file : {MainFile(), SpareFile()}) {
                EXPECT_EQ(ListIn(file),
                          fmt::format("{} Ada, {} Bo; current {}", adaId, boId, adaId))
                    << file.filename();
            }
            if (most == 1) continue;
            SwitchTo({"Bo", boId, {}});
            EXPECT_EQ(ReachMapTappingMessages(), 0);
            ExpectPlays(boId, "Bo", oldEarnings_.at("c"));
        }
    }

    static void ExpectPlays(const std::string& id, const std::string& nickname,
                            const Earnings& earned) {
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        const auto playing = SaveManager::currentProfile();
        EXPECT_EQ(playing->fileId, id);
        EXPECT_EQ(playing->name, nickname);
        EXPECT_EQ(playing->dataFormatInt, 1) << nickname;
        EXPECT_FALSE(Earnings::Of(*playing).IsBehind(earned)) << nickname;
    }

    std::map<std::string, Earnings> oldEarnings_;
    std::string killedAt_;
};

TEST_P(OldDeviceListWalk, TheMigrationGivesEachChildTheirSaveWhereverTheListIsLost) {
    TolerateErrors();
    MakeOldDevice();
    const auto mine = CasesOfThisShare();
    int held = 0;
    for (const Case& walked : mine) {
        const int failuresBefore = FailuresSoFar();
        // A case that cannot reach the map fails alone, and the walk goes on.
        try {
            Walk(walked);
        } catch (const Error& error) {
            ADD_FAILURE() << walked.Describe() << ": " << error.what();
        }
        held += FailuresSoFar() == failuresBefore;
        if (HasFatalFailure()) break;
    }
    RecordProperty("turns", std::to_string(std::size(losses) * 2));
    RecordProperty("cases taken", std::to_string(mine.size()));
    RecordProperty("held", std::to_string(held));
    std::cout << fmt::format("Of {} losses of an old device's list: {} taken here, {} held\n",
                             std::size(losses) * 2, mine.size(), held);
}

TEST_P(OldDeviceListWalk, AKillAtAnyFileOperationOfTheFirstStartIsTakenUpByTheNext) {
    TolerateErrors();
    MakeOldDevice();
    int taken = 0;
    int held = 0;
    int listLost = 0;
    for (const Loss& loss : losses) {
        if (std::string_view(loss.name) != "TakenOutOfThePreferences" &&
            std::string_view(loss.name) != "TakenOutOfBoth")
            continue;
        SCOPED_TRACE(loss.name);
        const int count = StartKilledAt(loss, std::nullopt);
        ASSERT_GT(count, 0);
        std::vector<int> kills;
        for (int kill = GetParam().index; kill < count; kill += wholeWalkCases)
            kills.push_back(kill);
        // One amid the migration's.
        if (GetParam().sample) kills = {count / 2};
        for (const int kill : kills) {
            const int failuresBefore = FailuresSoFar();
            try {
                StartKilledAt(loss, kill);
                bool listWasLost = false;
                ExpectTakenUp(loss, listWasLost);
                listLost += listWasLost;
            } catch (const Error& error) {
                ADD_FAILURE() << killedAt_ << ": " << error.what();
            }
            ++taken;
            held += FailuresSoFar() == failuresBefore;
            if (HasFatalFailure()) return;
        }
        std::cout << fmt::format("{}: {} operations change the family's files\n", loss.name, count);
    }
    RecordProperty("cases taken", std::to_string(taken));
    RecordProperty("held", std::to_string(held));
    std::cout << fmt::format(
        "Of the kills of a first start: {} taken here, {} held, {} of them listing the children by "
        "their saves where the spare had held the list\n",
        taken, held, listLost);
}

INSTANTIATE_TEST_SUITE_P(Sample, OldDeviceListWalk, testing::ValuesIn(WalkShares(true, 1)),
                         [](const auto& info) { return std::to_string(info.param.index); });
INSTANTIATE_TEST_SUITE_P(Whole, OldDeviceListWalk,
                         testing::ValuesIn(WalkShares(false, wholeWalkCases)),
                         [](const auto& info) { return std::to_string(info.param.index); });

}  // namespace
