/*
 * Brings children's saves to disk, written directly or by playing, then transfers, removes or
 * deletes them and checks what is left. The evidence is the files by name and bytes, the stars
 * that can still be read, the history's text and the notice for the parent. One test copies the
 * device's folder before each file operation of a removal and later starts the app from each copy.
 */
#include <filesystem>
#include <iostream>

#include "family/profiles/cloud/sync_profile_manager.h"
#include "family/profiles/session/profile_session_manager.h"
#include "family/profiles/system/profile_auto_state_transferor.h"
#include "game/save/profile_history.h"
#include "game/save/save_notices.h"
#include "platform/storage/file_faults.h"
#include "platform/storage/files.h"
#include "tests/game/children/children_test.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

/// How a child's save leaves the device: removed with the child, kept aside, or gone by hand.
class ChildsFiles : public ChildrenTest {
protected:
    /// The names of a child's files in the save folder, those kept aside included.
    static std::vector<std::string> FilesOf(const std::string& id) {
        std::vector<std::string> names;
        for (const auto& file : Files::List(SaveManager::GetSavePath())) {
            // The dot keeps an id from matching a longer one: "ada" takes "ada.profile" but not
            // "adam.profile".
            if (file.filename().string().starts_with(id + ".")) names.push_back(file.filename());
        }
        // The tests compare whole lists in order, so the order of the folder's listing must not
        // matter.
        std::ranges::sort(names);
        return names;
    }

    static std::string History() {
        const auto file = ProfileHistory::GetFilePath();
        // A history not yet written reads as empty, so a check for a line in it fails as a plain
        // mismatch.
        return Files::Exists(file) ? Files::ReadText(file) : "";
    }
};

TEST_F(ChildsFiles, WhatWasPlayedWithoutAChildIsKeptAsideWhereTheChildIsAsFarOn) {
    StartOffline();
    const auto ada = std::make_shared<Zevrin::Profiles::Profile>("ada", "Ada");
    // Against the 5 stars of "auto", 9 is ahead and 5 is a tie. The child's save wins both.
    for (const int adasStars : {9, 5}) {
        SCOPED_TRACE(adasStars);
        WriteSave("ada", adasStars);
        WriteSave("auto", 5);
        WriteSave(ZevrinFamily::Runtime::Profiles::ProfileAutoStateTransferor::defaultUserId, 3);
        // Read before the transfer, because afterwards these bytes are looked for under another
        // name.
        const std::string autosBytes = Files::ReadBytes(Profile::GetSaveFilePath("auto"));

        // The second attempt must change nothing: the names expected below still carry the number
        // 1, and none carries a 2.
        for (int attempt = 0; attempt < 2; attempt++) {
            ZevrinFamily::Runtime::Profiles::ProfileAutoStateTransferor(
                family().ProfileStateManagerFactory)
                .TryAutoStateTransfer(ada);
        }
        EXPECT_EQ(StarsOf("ada"), adasStars) << "The child keeps their own";
        EXPECT_EQ(FilesOf("auto"), (std::vector<std::string>{"auto.profile.1.damaged",
                                                             "auto.profile.lastgood.1.damaged"}));
        EXPECT_EQ(Files::ReadBytes(SaveManager::GetSavePath() / "auto.profile.1.damaged"),
                  autosBytes);
        EXPECT_EQ(FilesOf("default_z_family_user").size(), 2);
        EXPECT_FALSE(SaveManager::ProfilesExist() && SaveManager::profilesOnDisk().contains("auto"))
            << "What is kept aside is no save";
        EXPECT_THAT(History(), HasSubstr("KEPT_ASIDE_PROFILE auto : Not transferred to ada"));
        EXPECT_THAT(History(), testing::Not(HasSubstr("DELETED_PROFILE auto")));

        // This also empties the folder of the first round's files, so the second round can expect
        // the number 1 again.
        SaveManager::DeleteAllData("test");
        EXPECT_THAT(FilesOf("auto"), IsEmpty()) << "Clearing all data takes what was kept";
    }
}

TEST_F(ChildsFiles, AChildsOwnSaveThatWhatWasPlayedWithoutAChildReplacesIsKeptAside) {
    StartOffline();
    const auto ada = std::make_shared<Zevrin::Profiles::Profile>("ada", "Ada");
    WriteSave("ada", 3);
    WriteSave("auto", 5);
    // Taken while the copy still holds the 3 stars. The transfer puts the 5 stars in place, and
    // these bytes must turn up in the file kept aside.
    const std::string adasBytes = Files::ReadBytes(Profile::GetLastGoodCopyPath("ada"));

    ZevrinFamily::Runtime::Profiles::ProfileAutoStateTransferor(family().ProfileStateManagerFactory)
        .TryAutoStateTransfer(ada);
    EXPECT_EQ(StarsOf("ada"), 5) << "What is further on is handed over";
    EXPECT_THAT(FilesOf("auto"), IsEmpty());
    EXPECT_EQ(FilesOf("ada"), (std::vector<std::string>{"ada.profile", "ada.profile.lastgood",
                                                        "ada.profile.lastgood.1.damaged"}));
    EXPECT_TRUE(Files::ReadBytes(SaveManager::GetSavePath() / "ada.profile.lastgood.1.damaged") ==
                adasBytes)
        << "The child's own is kept whole";
    EXPECT_THAT(History(), HasSubstr("KEPT_ASIDE_PROFILE ada : Replaced by"));
}

TEST_F(ChildsFiles, ARemovalCutShortLeavesTheChildListedWithTheirSaveOrGone) {
    StartOnline();
    OpenMenu();
    CreateChild("Ada");
    PlayTo(10);
    const std::string ada = family().ProfileManager->current()->id();
    // Quitting is awaited before the hook is set, so that the session's own last writes are not
    // counted among the steps of the removal.
    Await(family().ProfileSessionManager->GetCurrent()->Quit());

    // A kill before any step leaves the disk as it was then.
    std::vector<std::string> cuts;
    const fs::path tablet = temporaryFolder() / "tablet";
    // The hook runs before each operation and lets it go ahead. The device's name comes from the
    // size before the push, so the first copy is "cut0" and matches cuts[0] in the loop below.
    FileFaults::Set([&](const FileOperation& operation) {
        const std::string device = fmt::format("cut{}", cuts.size());
        fs::copy(tablet, temporaryFolder() / device, fs::copy_options::recursive);
        // The keystore lies beside the device's folder, not in it, so the recursive copy misses
        // it.
        if (const auto keystore = temporaryFolder() / "tablet-keystore.json";
            fs::exists(keystore)) {
            fs::copy_file(keystore, temporaryFolder() / (device + "-keystore.json"));
        }
        cuts.push_back(device + " before " + operation.path.filename().string());
        return FileFault::None;
    });
    // The cast to a reference throws if the manager is of another type, so the test cannot go on
    // with the wrong one.
    auto& children = dynamic_cast<Zevrin::Profiles::SyncProfileManager&>(*family().ProfileManager);
    Await(children.SynchronizedDelete(children.Get(ada)));
    // Cleared before the restarts below, whose own file operations would otherwise add cuts while
    // the loop runs over them.
    FileFaults::Clear();
    ASSERT_GE(cuts.size(), 4) << "The list's write and the two files";

    int listed = 0;
    for (std::size_t cut = 0; cut < cuts.size(); cut++) {
        SCOPED_TRACE(cuts[cut]);
        StartOnline(fmt::format("cut{}", cut));
        const bool isListed = family().ProfileManager->Get(ada) != nullptr;
        std::cout << cuts[cut] << (isListed ? ": listed with their save\n" : ": gone\n");
        if (isListed) {
            ++listed;
            EXPECT_EQ(StarsOf(ada), 10) << "Listed with their save";
        } else {
            EXPECT_THAT(FilesOf(ada), IsEmpty()) << "Or gone";
        }
    }
    // Together the two bounds show that the cuts fall on both sides of the turning point: with 4
    // cuts, 1 to 3 must still list the child.
    EXPECT_GT(listed, 0);
    EXPECT_LT(listed, static_cast<int>(cuts.size()));
}

TEST_F(ChildsFiles, AListedChildWhoseSaveHasGoneStartsAgainAndTheParentIsToldOnce) {
    StartOffline();
    OpenMenu();
    CreateChild("Ada");
    EXPECT_EQ(SaveNotices::Take(), std::nullopt) << "A new child has no save to miss";
    PlayTo(10);
    const std::string ada = family().ProfileManager->current()->id();
    Await(family().ProfileSessionManager->GetCurrent()->Quit());
    // The last good copy goes too, so that no file of the child's is left to load from.
    for (const auto& file : {Profile::GetLastGoodCopyPath(ada), Profile::GetSaveFilePath(ada)})
        Files::Delete(file);

    // Both starts lead to the introduction, but only the first gives a notice. The second shows
    // that telling it once is remembered across a restart.
    for (int start = 0; start < 2; start++) {
        StartOffline();
        OpenMenu();
        Choose(1);
        EXPECT_EQ(ActiveScene(), "Introduction_3");
        EXPECT_EQ(SaveNotices::Take(),
                  start == 0 ? SaveNotice::NotFound : std::optional<SaveNotice>());
    }
}

}  // namespace
