#include <iostream>
#include <map>

#include <fmt/format.h>

#include "family/profiles/menu/game_profile_list_view.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "tests/endurance/household_test.h"
#include "tests/endurance/walk_share.h"
#include "tests/harness/child.h"
#include "tests/harness/robot/robot.h"

// A family that plays without a child: nobody has been made in the profile menu, and the default
// child ("auto") has played. Beside its save lies one that no child of the family has: a stray
// save under an id of its own, with or without a nickname, or an old default user's save as the
// version-6 migration leaves them. Neither is a child, so the default child plays on, nobody is
// listed, and the file stays as it is. The whole walk is in the label `walk`; the endurance tests
// take the cases that once did harm.

namespace {

/// A save beside the default child's, made from it with more stars, so that it is ahead of it.
struct Stray {
    const char* name;
    /// Its file's and its own id.
    const char* id;
    const char* nickname;
    bool onceHarmful;
};

const Stray strays[]{
    {"OtherWithoutANickname", "other", "", true},
    {"ZedNamedZED", "zed", "ZED", false},
    {"DefaultUser", "default_z_family_user", "", false},
    {"NumberedDefaultUserWithoutANickname", "default_z_family_user_12", "", true},
    {"DefaultUserInsideAnotherIdNamedOther", "x_default_z_family_user_77", "Other", false},
};

/// So many more stars than the default child has.
constexpr int strayIsAheadBy = 5;

/// The whole walk is in so many cases, each of which takes every this many of the strays.
constexpr int wholeWalkCases = 1;

class DefaultChildWalk : public HouseholdTest, public testing::WithParamInterface<WalkShare> {
protected:
    static constexpr const char* defaultId = "auto";

    /// A new family's first start, and three missions played by the default child.
    void PlayWithoutAChild() {
        StartApp();
        Play();
        Robot robot(*this);
        ASSERT_TRUE(robot.PlayMissions(3)) << robot.Describe();
        earned_ = Earnings::Of(*SaveManager::currentProfile());
        ASSERT_EQ(SaveManager::currentProfile()->fileId, defaultId);
        ASSERT_EQ(family().ProfileManager->count(), 0);
        KeepData();
    }

    /// Every file among the saves but the default child's, which play writes.
    static std::map<std::string, std::string> FilesButTheDefaultChilds() {
        std::map<std::string, std::string> files;
        for (const auto& file : Files::List(SaveManager::GetSavePath())) {
            const std::string name = file.filename();
            if (!name.starts_with(std::string(defaultId) + ".profile") &&
                Files::EntryAt(file) == Files::Entry::File)
                files[name] = Files::ReadBytes(file);
        }
        return files;
    }

    std::string StraySave(const Stray& stray) const {
        const auto save = SaveManager::ReadProfileFromBytes(
            Files::ReadBytes(Profile::GetSaveFilePath(defaultId)));
        save->fileId = stray.id;
        save->name = stray.nickname;
        GiveStars(*save, earned_.stars + strayIsAheadBy);
        return save->ToJson();
    }

    std::vector<const Stray*> StraysOfThisShare() const {
        std::vector<const Stray*> all;
        for (const Stray& stray : strays) {
            if (!GetParam().sample || stray.onceHarmful) all.push_back(&stray);
        }
        const int cases = GetParam().sample ? 1 : wholeWalkCases;
        std::vector<const Stray*> mine;
        for (std::size_t i = GetParam().index; i < all.size(); i += cases) mine.push_back(all[i]);
        return mine;
    }

    void Walk(const Stray& stray) {
        SCOPED_TRACE(stray.name);
        RestoreData();
        StartApp();
        Files::Write(Profile::GetSaveFilePath(stray.id), StraySave(stray));
        const auto files = FilesButTheDefaultChilds();

        StartApp();
        Launch();
        EXPECT_EQ(ReachMapTappingMessages(), 0) << "Nothing was harmed";
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        EXPECT_EQ(SaveManager::currentProfile()->fileId, defaultId);
        Robot robot(*this);
        EXPECT_TRUE(robot.PlayMissions(2)) << robot.Describe();
        const Earnings played = Earnings::Of(*SaveManager::currentProfile());
        EXPECT_FALSE(played.IsBehind(earned_))
            << "Had " << earned_ << ", and plays on with " << played;
        for (const auto& kept :
             {Profile::GetSaveFilePath(defaultId), Profile::GetLastGoodCopyPath(defaultId)}) {
            // The walk goes on past a case that has lost them.
            if (Files::EntryAt(kept) != Files::Entry::File) {
                ADD_FAILURE() << kept.filename() << " is gone";
                continue;
            }
            const auto save = SaveManager::ReadProfileFromBytes(Files::ReadBytes(kept));
            EXPECT_TRUE(save) << kept.filename() << " holds no save";
            if (save) EXPECT_EQ(Earnings::Of(*save), played) << kept.filename();
        }
        // The stray save among them, as it was.
        EXPECT_THAT(Changed(files, FilesButTheDefaultChilds()), testing::IsEmpty());

        // Nobody is listed, and so the menu offers only to add a child.
        EXPECT_EQ(family().ProfileManager->count(), 0);
        LeaveGame();
        using ZevrinFamily::Profiles::GameProfileButton;
        WaitFor("the menu", [] {
            return Target::Find("Nickname") || !SceneObject::FindAll<GameProfileButton>().empty();
        });
        RunFor(0.6);
        EXPECT_THAT(SceneObject::FindAll<GameProfileButton>(), testing::IsEmpty())
            << "A child's card on \"Who is playing?\"";
    }

    Earnings earned_;
};

TEST_P(DefaultChildWalk, ASaveThatIsNoChildsNeverTakesTheDefaultChildsPlace) {
    TolerateErrors();
    PlayWithoutAChild();
    const auto mine = StraysOfThisShare();
    int held = 0;
    for (const Stray* stray : mine) {
        const int failuresBefore = FailuresSoFar();
        // A case that cannot reach the map fails alone, and the walk goes on.
        try {
            Walk(*stray);
        } catch (const Error& error) {
            ADD_FAILURE() << stray->name << ": " << error.what();
        }
        held += FailuresSoFar() == failuresBefore;
        if (HasFatalFailure()) break;
    }
    RecordProperty("turns", std::to_string(std::size(strays)));
    RecordProperty("cases taken", std::to_string(mine.size()));
    RecordProperty("held", std::to_string(held));
    std::cout << fmt::format("Of {} saves beside the default child's: {} taken here, {} held\n",
                             std::size(strays), mine.size(), held);
}

INSTANTIATE_TEST_SUITE_P(Sample, DefaultChildWalk, testing::ValuesIn(WalkShares(true, 1)),
                         [](const auto& info) { return std::to_string(info.param.index); });
INSTANTIATE_TEST_SUITE_P(Whole, DefaultChildWalk,
                         testing::ValuesIn(WalkShares(false, wholeWalkCases)),
                         [](const auto& info) { return std::to_string(info.param.index); });

}  // namespace
