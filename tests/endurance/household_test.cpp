/*
 * Sets up a device shared by three children, and gives tests ways to disturb it, put it back and
 * check that nothing earned is gone. RaiseChildren fills `children`, and the checks hold the app's
 * list, the save files and the menu against it, so a test that changes the household must change
 * `children` too. KeepData and RestoreData copy the data folder out and back with the app quit, so
 * that many rounds can start from the same state. Earnings is the common measure, taken from a
 * loaded profile or from a save's JSON.
 */
#include "tests/endurance/household_test.h"

#include <algorithm>
#include <ostream>

#include "game/flow/content_managers.h"
#include "game/foundation/config/build_variation.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/save/records/book_data.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/ui/native_dialog.h"
#include "tests/harness/child.h"
#include "tests/harness/effort.h"

namespace fs = std::filesystem;

Earnings Earnings::Of(const Profile& profile) {
    Earnings earnings{profile.game.starsEarned, profile.game.lifetimeRevenue};
    // Each copy runs to the end of the profile's own list, which must therefore hold no more than
    // the three places here.
    std::ranges::copy(profile.book.chaptersOpened, earnings.chaptersOpened.begin());
    std::ranges::copy(profile.map.missionsCompletedInEachWorld,
                      earnings.missionsCompletedInEachWorld.begin());
    return earnings;
}

Earnings Earnings::Of(const Json& save) {
    Earnings earnings{save.at("game").at("starsEarned").get<int>(),
                      save.at("game").at("lifetimeRevenue").get<int>()};
    // An item that the save lacks throws, as one that it has lost.
    for (std::size_t i = 0; i < 3; i++) {
        earnings.chaptersOpened[i] = save.at("book").at("chaptersOpened").at(i).get<bool>();
        earnings.missionsCompletedInEachWorld[i] =
            save.at("map").at("missionsCompletedInEachWorld").at(i).get<int>();
    }
    return earnings;
}

// One item lower is enough, so two children can each be behind the other: 5 stars with 0 gold, and
// 3 stars with 10 gold. Equal earnings are not behind.
bool Earnings::IsBehind(const Earnings& other) const {
    for (std::size_t i = 0; i < 3; i++) {
        if (other.chaptersOpened[i] && !chaptersOpened[i]) return true;
        if (missionsCompletedInEachWorld[i] < other.missionsCompletedInEachWorld[i]) return true;
    }
    return stars < other.stars || gold < other.gold;
}

std::ostream& operator<<(std::ostream& out, Earnings earnings) {
    out << earnings.stars << " stars and " << earnings.gold << " gold, chapters";
    for (const bool opened : earnings.chaptersOpened) out << (opened ? " open" : " closed");
    out << " and missions";
    for (const int missions : earnings.missionsCompletedInEachWorld) out << ' ' << missions;
    return out;
}

// Cy is added last, and so ends up at `children.back()`, which OthersFiles takes for the child who
// plays.
void HouseholdTest::RaiseChildren(Language lastsLanguage, int lastsStars) {
    Play();
    for (const auto& [nickname, stars] : {std::pair{"Ada", 0}, {"Bo", 12}, {"Cy", lastsStars}}) {
        LeaveGame();
        AddChild(nickname);
        const std::string id = family().ProfileManager->current()->id();
        // `nickname` is a plain character pointer here, and without the std::string the comparison
        // would be of addresses.
        const Language language =
            nickname == std::string("Cy") ? lastsLanguage : Language::US_English;
        const auto save = StartChild(language, {.fileId = id, .name = nickname, .stars = stars});
        // What was earned is read from the save itself, so that later checks also cover the gold,
        // chapters and missions that came with it.
        children.push_back({nickname, id, Earnings::Of(*save)});
    }
    QuitApp();
}

void HouseholdTest::SwitchTo(const Child& child) {
    LeaveGame();
    // The caption can be there before it can be tapped, so both are awaited.
    WaitFor(child.nickname, [&] {
        return Captioned(child.nickname) && Target(Captioned(child.nickname)).IsReachable();
    });
    Tap(Captioned(child.nickname));
    WaitForGame();
}

void HouseholdTest::ExpectNothingLost() {
    EXPECT_EQ(family().ProfileManager->count(), std::ssize(children));
    for (const Child& child : children) {
        const auto save = SaveManager::ReadProfile(child.id);
        if (!child.hasSave) {
            EXPECT_FALSE(save) << child.nickname << " has been given a save";
            continue;
        }
        // This ends the whole check, and the children after this one are not looked at.
        ASSERT_TRUE(save) << child.nickname << " has no save";
        EXPECT_FALSE(Earnings::Of(*save).IsBehind(child.earned))
            << child.nickname << " had " << child.earned << ", and has " << Earnings::Of(*save);
    }
}

void HouseholdTest::ExpectEachListedOnce() {
    // A child without a save is still expected in the list, but not among the saves, hence two
    // sets of ids.
    std::vector<std::string> ids;
    std::vector<std::string> idsOfSaves;
    for (const Child& child : children) {
        ids.push_back(child.id);
        if (child.hasSave) idsOfSaves.push_back(child.id);
    }
    std::vector<std::string> listed;
    for (const auto& profile : family().ProfileManager->profiles()) listed.push_back(profile->id());
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(ids)) << "The list of children";
    std::vector<std::string> saved;
    for (const auto& [id, save] : SaveManager::profilesOnDisk()) saved.push_back(id);
    EXPECT_THAT(saved, testing::UnorderedElementsAreArray(idsOfSaves)) << "The saves on the device";
    LeaveGame();
    // Counts labels with exactly this text, so a child shown twice gives 2, where a mere search
    // would be content with the first.
    const auto shown = [](const std::string& nickname) {
        return std::ranges::count_if(SceneObject::FindAll<Label>(), [&](const Ref<Label>& label) {
            return label->text() == nickname;
        });
    };
    for (const Child& child : children) {
        WaitFor(child.nickname, [&] {
            return Captioned(child.nickname) && Target(Captioned(child.nickname)).IsReachable();
        });
        EXPECT_EQ(shown(child.nickname), 1) << child.nickname << " on \"Who is playing?\"";
    }
}

int HouseholdTest::ReachMapTappingMessages() {
    constexpr double secondsToTheMap = 20;
    int messages = 0;
    const bool reached = RunUntil(
        [&] {
            if (NativeDialog::isShowing()) {
                ++messages;
                Tap(Target(0.03f, 0.03f));  // Anywhere will do, for a child who cannot read it.
            }
            // Looks for a message again after the tap, so that a map still covered by one does not
            // pass for reached.
            return Scenes::active()->name == "MapScene" && IsInGame() && !NativeDialog::isShowing();
        },
        secondsToTheMap);
    if (!reached) throw Error("The map was not reached in " + Scenes::active()->name);
    return messages;
}

namespace {

/// With the times at which the files were written, by which the game tells whose save is newest.
void CopyAsItIs(const fs::path& from, const fs::path& to) {
    // Without this, files made since the copy was taken would survive a restore.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (entry.is_regular_file())
            fs::last_write_time(to / fs::relative(entry.path(), from), entry.last_write_time());
    }
}

}  // namespace

void HouseholdTest::KeepData() {
    QuitApp();
    CopyAsItIs(commandLine.runtime.dataDir, temporaryFolder() / "kept");
}

// KeepData must have run before: the data folder is emptied first, and the copy then throws if
// nothing was kept. What was kept stays, so one KeepData serves any number of restores.
void HouseholdTest::RestoreData() {
    QuitApp();
    CopyAsItIs(temporaryFolder() / "kept", commandLine.runtime.dataDir);
}

void HouseholdTest::StandInForMap() {
    constexpr int map = static_cast<int>(SceneId::Map);
    Scenes::Remove(map);
    Scenes::Add(map, "MapScene", [] { AddContentManagers({.ambience = false}); });
}

void HouseholdTest::LeaveOutBuiltInPack() {
    Globals::currentBuildVariation()->us_englishIncluded = false;
}

std::map<std::string, std::string> HouseholdTest::OthersFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& file : Files::List(SaveManager::GetSavePath())) {
        // Leaves out whatever begins with the last child's id, so copies and files set aside under
        // that id go too. `children` must not be empty.
        if (!file.filename().string().starts_with(children.back().id))
            files[file.filename()] = Files::ReadBytes(file);
    }
    return files;
}

std::vector<std::string> HouseholdTest::ErrorsSince(std::size_t entry) const {
    std::vector<std::string> errors;
    for (; entry < log().size(); ++entry) {
        if (IsSerious(log()[entry])) errors.push_back(log()[entry].text);
    }
    return errors;
}

// The first pass finds what is gone or changed, the second what is new. From {a: 1, b: 2} to {b:
// 3, c: 4} it gives "a is gone", "b changed" and "c is new".
std::vector<std::string> HouseholdTest::Changed(const std::map<std::string, std::string>& before,
                                                const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : before) {
        const auto now = after.find(name);
        if (now == after.end())
            changed.push_back(name + " is gone");
        else if (now->second != bytes)
            changed.push_back(name + " changed");
    }
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name)) changed.push_back(name + " is new");
    }
    return changed;
}

void HouseholdTest::TolerateErrors() {
    ExpectError("");
    Log::Error("Errors are tolerated from here on");
}

std::vector<int> HouseholdTest::Turns(int count, int usually, int offset) {
    // Rounded up, so that no more than `usually` turns are taken: 10 with 3 wanted gives a stride
    // of 4, and from offset 5 the turns 1, 5 and 9. At least 1, as a `count` of 0 would otherwise
    // make the remainder below divide by zero.
    const int stride = Effort(std::max(1, (count + usually - 1) / usually), 1);
    std::vector<int> turns;
    for (int turn = offset % stride; turn < count; turn += stride) turns.push_back(turn);
    return turns;
}
