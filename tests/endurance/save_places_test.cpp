#include <filesystem>
#include <optional>

#include <sys/stat.h>

#include "game/save/account.h"
#include "game/save/local_settings.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"
#include "platform/ui/native_dialog.h"
#include "tests/endurance/household_test.h"
#include "tests/harness/child.h"
#include "tests/harness/robot/robot.h"

namespace {

namespace fs = std::filesystem;

/// A family's device, started as the family starts it, on which something has come to the files
/// around the saves.
class AroundTheSaves : public HouseholdTest {
protected:
    /// The child plays on from where they were, and every child's save holds what they had.
    void ExpectPlaysOn(const Child& child) {
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        EXPECT_EQ(SaveManager::currentProfile()->fileId, child.id);
        EXPECT_FALSE(Earnings::Of(*SaveManager::currentProfile()).IsBehind(child.earned));
        ExpectNothingLost();
    }

    /// Then the save and its last good copy hold what was played.
    void PlayTwoMissions(const Child& child) {
        Robot robot(*this);
        EXPECT_TRUE(robot.PlayMissions(2)) << robot.Describe();
        ExpectPlaysOn(child);
        const Earnings played = Earnings::Of(*SaveManager::currentProfile());
        EXPECT_TRUE(child.earned.IsBehind(played)) << "Nothing was earned in two missions";
        for (const auto& file :
             {Profile::GetSaveFilePath(child.id), Profile::GetLastGoodCopyPath(child.id)}) {
            ASSERT_EQ(Files::EntryAt(file), Files::Entry::File) << file;
            const auto kept = SaveManager::ReadProfileFromBytes(Files::ReadBytes(file));
            ASSERT_TRUE(kept) << file;
            EXPECT_EQ(Earnings::Of(*kept), played) << file;
        }
    }

    /// Those of the children other than this one and the one who plays first, who may change
    /// theirs.
    std::map<std::string, std::string> FilesOfOthersThan(const Child& child) const {
        std::map<std::string, std::string> files = OthersFiles();
        std::erase_if(files, [&](const auto& file) { return file.first.starts_with(child.id); });
        return files;
    }

    /// Starts the game again, and the child who plays first, and then this one if it is another,
    /// reaches the map. Gives how many messages there were on the way.
    int StartAndReachMapAs(const Child& child) {
        StartApp();
        Launch();
        int messages = ReachMapTappingMessages();
        if (&child != &children.back()) {
            SwitchTo(child);
            messages += ReachMapTappingMessages();
        }
        return messages;
    }

    /// The other children's files, as they are, are all still there.
    void ExpectUntouched(const std::map<std::string, std::string>& othersFiles) {
        for (const auto& [name, bytes] : othersFiles) {
            const auto file = SaveManager::GetSavePath() / name;
            ASSERT_EQ(Files::EntryAt(file), Files::Entry::File) << name;
            EXPECT_EQ(Files::ReadBytes(file), bytes) << name;
        }
    }
};

/// Beside the save of the child who plays, a place that the game writes.
struct Place {
    const char* name;
    Files::Path (*of)(const std::string& id);
};

const Place places[]{
    {"Draft", [](const std::string&) { return SaveManager::GetSavePath() / ".Temp/temp.txt"; }},
    {"DraftsFolder", [](const std::string&) { return SaveManager::GetSavePath() / ".Temp"; }},
    {"LastGoodCopy", [](const std::string& id) { return Profile::GetLastGoodCopyPath(id); }},
};

/// What may be put there, beside another child's save.
struct Intruder {
    const char* name;
    void (*put)(const Files::Path& place, const Files::Path& othersSave);
};

const Intruder intruders[]{
    {"LinkToAnotherChildsSave",
     [](const Files::Path& place, const Files::Path& other) { fs::create_symlink(other, place); }},
    {"Pipe", [](const Files::Path& place, const Files::Path&) { ::mkfifo(place.c_str(), 0600); }},
    {"Folder",
     [](const Files::Path& place, const Files::Path&) {
         fs::create_directory(place);
         Files::Write(place / "inside", "{}");
     }},
    {"PlainFile", [](const Files::Path& place,
                     const Files::Path& other) { Files::Write(place, Files::ReadBytes(other)); }},
};

struct Intrusion {
    const Place* place;
    const Intruder* intruder;
};

void PrintTo(const Intrusion& intrusion, std::ostream* out) {
    *out << intrusion.place->name << intrusion.intruder->name;
}

std::vector<Intrusion> Intrusions() {
    std::vector<Intrusion> all;
    for (const Place& place : places) {
        for (const Intruder& intruder : intruders) all.push_back({&place, &intruder});
    }
    return all;
}

class PlaceBesideASave : public AroundTheSaves, public testing::WithParamInterface<Intrusion> {};

TEST_P(PlaceBesideASave, NeitherLeadsTheGameElsewhereNorHoldsItUp) {
    RaiseChildren();
    TolerateErrors();
    StartApp();
    Launch();
    ReachMapTappingMessages();
    QuitApp();
    StartApp();
    const Child& child = children.back();
    const auto others = OthersFiles();
    const Files::Path place = GetParam().place->of(child.id);
    fs::remove_all(place);
    fs::create_directories(place.parent_path());
    GetParam().intruder->put(place, Profile::GetSaveFilePath(children.front().id));

    // It is no save, and so there is nothing to tell.
    StartApp();
    Launch();
    EXPECT_EQ(ReachMapTappingMessages(), 0);
    ExpectPlaysOn(child);
    PlayTwoMissions(child);
    ExpectUntouched(others);
}

INSTANTIATE_TEST_SUITE_P(Intrusions, PlaceBesideASave, testing::ValuesIn(Intrusions()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

/// The files that hold the family's list of children, as something has left them.
struct ListHarm {
    const char* name;
    /// Given what the file held, what it holds now.
    std::string (*main)(const std::string& was);
    std::string (*spare)(const std::string& was);
    /// Whether the list comes back from the saves, and the parent is told so, rather than from
    /// the spare.
    bool isRecovered;
};

std::string Same(const std::string& was) {
    return was;
}

/// A JSON object, and so readable, that holds no list of children.
std::string Unrelated(const std::string&) {
    return R"({"asd": "sdf"})";
}

/// As a later version might keep them.
std::string LaterShape(const std::string& was) {
    return WriteJson(Json{{"format", 2}, {"values", ParseJson(was)}});
}

std::string CutInHalf(const std::string& was) {
    return was.substr(0, was.size() / 2);
}

void PrintTo(const ListHarm& harm, std::ostream* out) {
    *out << harm.name;
}

class FamilysList : public AroundTheSaves, public testing::WithParamInterface<ListHarm> {
protected:
    /// How many children the family's list in that file of preferences holds.
    static int ListedIn(const Files::Path& file) {
        const Json preferences = ParseJson(Files::ReadBytes(file));
        for (const auto& [key, value] : preferences.items()) {
            if (key.ends_with("Profiles")) {
                return static_cast<int>(ParseJson(value.get<std::string>()).at("profiles").size());
            }
        }
        return 0;
    }
};

TEST_P(FamilysList, IsNeverLostWhileTheChildrensSavesAreThere) {
    RaiseChildren();
    TolerateErrors();
    StartApp();
    const Files::Path main = Folders::platform() / "preferences.json";
    const Files::Path spare = Folders::platform() / "preferences.spare.json";
    const std::string was = Files::ReadBytes(spare);
    ASSERT_EQ(ListedIn(spare), 3);
    Files::Write(main, GetParam().main(was));
    Files::Write(spare, GetParam().spare(was));

    // The child who played last plays on, and the parent hears once of a list that was lost.
    StartApp();
    Launch();
    EXPECT_EQ(ReachMapTappingMessages(), GetParam().isRecovered ? 1 : 0);
    const Child& child = children.back();
    ExpectPlaysOn(child);
    // The spare is never written over with what was refused.
    EXPECT_EQ(ListedIn(spare), 3);
    PlayTwoMissions(child);

    // And the list lasts, as the parent sees it.
    StartApp();
    Launch();
    EXPECT_EQ(ReachMapTappingMessages(), 0);
    LeaveGame();
    for (const Child& each : children) {
        WaitFor(each.nickname, [&] {
            return Captioned(each.nickname) && Target(Captioned(each.nickname)).IsReachable();
        });
    }
    EXPECT_EQ(family().ProfileManager->count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Harms, FamilysList,
                         testing::Values(ListHarm{"Unrelated", &Unrelated, &Same, false},
                                         ListHarm{"LaterShape", &LaterShape, &Same, false},
                                         ListHarm{"BothDamaged", &CutInHalf, &CutInHalf, true},
                                         ListHarm{"BothUnrelated", &Unrelated, &Unrelated, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

/// One child's save put in a sibling's place, as a backup brought back to the wrong place may be.
struct Swap {
    int from;
    int to;
};

void PrintTo(const Swap& swap, std::ostream* out) {
    *out << "Child" << swap.from << "InChild" << swap.to << "sPlace";
}

std::vector<Swap> Swaps() {
    std::vector<Swap> all;
    for (int from = 0; from < 3; from++) {
        for (int to = 0; to < 3; to++) {
            if (from != to) all.push_back({from, to});
        }
    }
    return all;
}

class SavesInSiblingsPlaces : public AroundTheSaves, public testing::WithParamInterface<Swap> {};

TEST_P(SavesInSiblingsPlaces, AreSetAsideAndTheChildWhosePlaceItIsPlaysOn) {
    RaiseChildren();
    TolerateErrors();
    StartApp();
    const Child& from = children[GetParam().from];
    const Child& to = children[GetParam().to];
    const auto untouched = FilesOfOthersThan(to);
    Files::Write(Profile::GetSaveFilePath(to.id),
                 Files::ReadBytes(Profile::GetSaveFilePath(from.id)));

    // The save is damage, and the parent hears that its last good copy took its place.
    EXPECT_EQ(StartAndReachMapAs(to), 1);
    ExpectPlaysOn(to);
    EXPECT_EQ(SaveManager::currentProfile()->name, to.nickname);
    PlayTwoMissions(to);
    ExpectUntouched(untouched);
    ExpectEachListedOnce();
}

INSTANTIATE_TEST_SUITE_P(Family, SavesInSiblingsPlaces, testing::ValuesIn(Swaps()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace

namespace {

/// A save that names no child with a save here, put in a child's place: another family's, or that
/// of a sibling whose own files have gone since. It may be progress that a parent brought from
/// another device. The child who plays first would begin afresh without their files, as after any
/// save that is lost, so the sibling is one of the others.
struct Stranger {
    int place;
    /// The sibling whose save it is, or none for another family's.
    std::optional<int> sibling;
};

void PrintTo(const Stranger& stranger, std::ostream* out) {
    if (stranger.sibling)
        *out << "GoneChild" << *stranger.sibling << "s";
    else
        *out << "AnotherFamilys";
    *out << "SaveInChild" << stranger.place << "sPlace";
}

std::vector<Stranger> Strangers() {
    constexpr int children = 3;
    constexpr int playsFirst = children - 1;
    std::vector<Stranger> all;
    for (int place = 0; place < children; place++) {
        all.push_back({place, std::nullopt});
        for (int sibling = 0; sibling < playsFirst; sibling++) {
            if (sibling != place) all.push_back({place, sibling});
        }
    }
    return all;
}

class SavesOfChildrenNotHere : public AroundTheSaves, public testing::WithParamInterface<Stranger> {
protected:
    /// Of a child called Zed, with stars that none of this family has.
    std::string AnotherFamilysSave() const {
        constexpr int stars = 5;
        const auto zed = SaveManager::ReadProfileFromBytes(
            Files::ReadBytes(Profile::GetSaveFilePath(children.front().id)));
        zed->fileId = "7";
        zed->name = "Zed";
        GiveStars(*zed, stars);
        return zed->ToJson();
    }

    /// The sibling's files go, and their save is what is left of them.
    std::string GoneSiblingsSave(Child& sibling) {
        const std::string save = Files::ReadBytes(Profile::GetSaveFilePath(sibling.id));
        Files::Delete(Profile::GetLastGoodCopyPath(sibling.id));
        Files::Delete(Profile::GetSaveFilePath(sibling.id));
        sibling.hasSave = false;
        return save;
    }
};

TEST_P(SavesOfChildrenNotHere, AreTakenAndTheProgressThatTheyReplaceIsKeptAside) {
    RaiseChildren();
    TolerateErrors();
    StartApp();
    Child& to = children[GetParam().place];
    const std::string save =
        GetParam().sibling ? GoneSiblingsSave(children[*GetParam().sibling]) : AnotherFamilysSave();
    const Files::Path copy = Profile::GetLastGoodCopyPath(to.id);
    const std::string replaced = Files::ReadBytes(copy);
    Files::Write(Profile::GetSaveFilePath(to.id), save);
    to.earned = Earnings::Of(*SaveManager::ReadProfileFromBytes(save));
    const auto untouched = FilesOfOthersThan(to);

    // The parent hears once that the child plays on from it, and that what it replaced is kept.
    EXPECT_EQ(StartAndReachMapAs(to), 1);
    ExpectPlaysOn(to);
    EXPECT_EQ(Earnings::Of(*SaveManager::currentProfile()), to.earned);
    const Files::Path aside = copy.string() + ".1.damaged";
    ASSERT_EQ(Files::EntryAt(aside), Files::Entry::File);
    EXPECT_EQ(Files::ReadBytes(aside), replaced);
    PlayTwoMissions(to);
    // What is written in the child's place is theirs.
    for (const auto& file : {Profile::GetSaveFilePath(to.id), copy})
        EXPECT_EQ(ParseJson(Files::ReadBytes(file)).at("fileId"), to.id) << file;
    EXPECT_EQ(Files::ReadBytes(aside), replaced);
    ExpectUntouched(untouched);
    ExpectEachListedOnce();
}

INSTANTIATE_TEST_SUITE_P(Family, SavesOfChildrenNotHere, testing::ValuesIn(Strangers()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace

namespace {

/// Saves as a version before the data format wrote them: under ids of their own, which the
/// migration gives the family's ids of the children whose names they hold.
void PutOldSave(const std::string& id, const std::string& name, int stars) {
    StartChild(Language::US_English, {.fileId = id, .name = name, .stars = stars});
    SaveManager::UnloadCurrentProfile();
    Json save = ParseJson(Files::ReadBytes(Profile::GetSaveFilePath(id)));
    save.erase("dataFormatInt");
    save.erase("dataGeneration");
    save["game"]["goldCoins"] = 777;
    for (const auto& file : {Profile::GetSaveFilePath(id), Profile::GetLastGoodCopyPath(id)})
        Files::Write(file, WriteJson(save));
}

TEST_F(AroundTheSaves, OnAVersion5DeviceTheMigrationGivesAdaHerSaveAndListsNoOther) {
    constexpr int stars = 12;
    StartApp();
    Preferences::SetString(
        "ZevrinFamilyProfiles",
        R"({"profiles":[{"id":"family-ada","nickname":"Ada","data":[]}],"current":"family-ada",)"
        R"("capacity":0})");
    ASSERT_TRUE(Preferences::Save());
    PutOldSave("a", "Ada", stars);
    PutOldSave("c", "Bo", 3);
    Files::Write(Tumo::SaveManagment::v3::Account::GetAccountFilePath(),
                 R"({"saveGameVersion": "5.0.0"})");
    Files::Write(Tumo::SaveManagment::v3::LocalSettings::GetLocalSettingsFilePath(), "{}");
    const std::string bosSave = Files::ReadBytes(Profile::GetSaveFilePath("c"));
    children = {{"Ada", "family-ada", {}}};

    for (const char* start : {"the first start", "the second"}) {
        SCOPED_TRACE(start);
        // Nothing was lost, and so there is nothing to tell.
        StartApp();
        Launch();
        EXPECT_EQ(ReachMapTappingMessages(), 0);
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        const auto ada = SaveManager::currentProfile();
        EXPECT_EQ(ada->fileId, "family-ada");
        EXPECT_EQ(ada->name, "Ada");
        EXPECT_EQ(ada->dataFormatInt, 1);
        EXPECT_EQ(ada->game.starsEarned, stars);
        EXPECT_EQ(ada->game.goldCoins, 777);
        ASSERT_EQ(family().ProfileManager->count(), 1);
        EXPECT_EQ(family().ProfileManager->GetState().current, "family-ada");
        EXPECT_FALSE(Profile::ProfileExsists("a")) << "Moved to her id";
        ASSERT_TRUE(Profile::ProfileExsists("c")) << "Bo's save stays on the device";
        EXPECT_EQ(ParseJson(Files::ReadBytes(Profile::GetSaveFilePath("c"))).at("name"), "Bo");
        EXPECT_FALSE(Profile::ProfileExsists("auto"));
        LeaveGame();
        WaitFor("Ada", [&] { return Captioned("Ada") && Target(Captioned("Ada")).IsReachable(); });
        EXPECT_FALSE(Captioned("Bo")) << "Bo on \"Who is playing?\"";
        EXPECT_EQ(
            std::ranges::count_if(SceneObject::FindAll<Label>(),
                                  [](const Ref<Label>& label) { return label->text() == "Ada"; }),
            1);
    }
    EXPECT_NE(Files::ReadBytes(Profile::GetSaveFilePath("c")), bosSave) << "Stamped";
}

}  // namespace
