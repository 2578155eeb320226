#include <string>
#include <vector>

#include "game/save/save_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/ui/native_dialog.h"
#include "tests/endurance/household_test.h"
#include "tests/harness/robot/robot.h"

// Bytes that are not UTF-8 in a text of a child's save, which the game never writes. Read as
// U+FFFD, they would pass for a text that it wrote: a name, an id or a word would be written back
// damaged over a last good copy that is sound, and an id so read would make the save pass for one
// from elsewhere. So they are damage wherever a sound copy can take the file's place; where none
// can, the file is read as it is, kept aside as it was, and the child plays on.

namespace {

/// Which of the child's files hold the bytes: the save, beside a sound last good copy; the copy
/// alone, the save being gone; or both.
enum class Where { Save, LoneCopy, BothFiles };

struct MalformedText {
    const char* name;
    /// The text of the save that they are put into, as a JSON pointer.
    const char* path;
    Where where;
};

const MalformedText cases[]{
    {"the name in the save", "/name", Where::Save},
    {"the id in the save", "/fileId", Where::Save},
    {"a word of the book in the save", "/book/bookProgress/0/guid", Where::Save},
    {"the name in the copy alone", "/name", Where::LoneCopy},
    {"the id in the copy alone", "/fileId", Where::LoneCopy},
    {"a word of the book in the copy alone", "/book/bookProgress/0/guid", Where::LoneCopy},
    {"the name in both", "/name", Where::BothFiles},
    {"the id in both", "/fileId", Where::BothFiles},
    {"a word of the book in both", "/book/bookProgress/0/guid", Where::BothFiles},
};

/// Stands where the bytes go while the save is JSON, which holds only UTF-8.
constexpr std::string_view marker = "@MALFORMED@";
constexpr std::string_view malformed = "\xff";

/// The save with a byte that is not UTF-8 in the middle of the text at `path`.
std::string WithMalformedText(const Json& save, const char* path) {
    Json harmed = save;
    std::string& text = harmed[Json::json_pointer(path)].get_ref<std::string&>();
    text.insert(text.size() / 2, marker);
    std::string bytes = WriteJson(harmed, {.indented = true});
    bytes.replace(bytes.find(marker), marker.size(), malformed);
    return bytes;
}

class MalformedSaveText : public HouseholdTest {
protected:
    /// As ReachMapTappingMessages, with the titles of the messages tapped away.
    std::vector<std::string> ReachMapReadingMessages() {
        std::vector<std::string> titles;
        const bool reached = RunUntil(
            [&] {
                if (NativeDialog::isShowing()) {
                    titles.push_back(NativeDialog::current()->title);
                    Tap(Target(0.03f, 0.03f));
                }
                return Scenes::active()->name == "MapScene" && IsInGame() &&
                       !NativeDialog::isShowing();
            },
            20);
        if (!reached) throw Error("The map was not reached in " + Scenes::active()->name);
        return titles;
    }
};

TEST_F(MalformedSaveText, IsDamageWhereASoundCopyCanTakeItsPlaceAndIsReadAsItIsWhereNoneCan) {
    RaiseChildren();
    TolerateErrors();
    StartApp();
    Launch();
    ReachMapTappingMessages();
    KeepData();
    StartApp();
    const Child& child = children.back();
    const auto file = Profile::GetSaveFilePath(child.id);
    const auto copy = Profile::GetLastGoodCopyPath(child.id);
    const Json sound = ParseJson(Files::ReadBytes(file));

    for (const MalformedText& harm : cases) {
        SCOPED_TRACE(harm.name);
        RestoreData();
        StartApp();
        const auto others = OthersFiles();
        const std::string text = WithMalformedText(sound, harm.path);
        EXPECT_FALSE(SaveManager::ReadProfileFromBytes(text)) << "Nor is it taken from the cloud";
        if (harm.where == Where::LoneCopy) Files::Delete(file);
        if (harm.where != Where::LoneCopy) Files::Write(file, text);
        if (harm.where != Where::Save) Files::Write(copy, text);

        StartApp();
        Launch();
        // Not "put in place": nothing came from elsewhere.
        EXPECT_THAT(ReachMapReadingMessages(), testing::ElementsAre("A saved game was damaged"));
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        EXPECT_EQ(SaveManager::currentProfile()->fileId, child.id);
        if (harm.where == Where::Save)
            EXPECT_EQ(SaveManager::currentProfile()->name, child.nickname) << "The copy's name";
        Robot robot(*this);
        EXPECT_TRUE(robot.PlayMissions(2)) << robot.Describe();
        EXPECT_FALSE(Earnings::Of(*SaveManager::currentProfile()).IsBehind(child.earned));
        EXPECT_EQ(OthersFiles(), others) << "Another child's file changed";

        // Each file that held the bytes is kept aside as it was, and no other is.
        std::vector<std::string> files{file.filename(), copy.filename()};
        if (harm.where != Where::LoneCopy) files.push_back(file.filename().string() + ".1.damaged");
        if (harm.where != Where::Save) files.push_back(copy.filename().string() + ".1.damaged");
        std::vector<std::string> childs;
        for (const auto& entry : Files::List(SaveManager::GetSavePath())) {
            if (entry.filename().string().starts_with(child.id)) childs.push_back(entry.filename());
        }
        EXPECT_THAT(childs, testing::UnorderedElementsAreArray(files));
        for (const auto& name : files) {
            if (!name.ends_with(".damaged")) continue;
            const auto aside = SaveManager::GetSavePath() / name;
            EXPECT_TRUE(Files::Exists(aside) && Files::ReadBytes(aside) == text)
                << name << " was not kept whole";
        }
        // What is written is UTF-8 in both places, and the child's own.
        for (const auto& place : {file, copy}) {
            const Json save = ParseJson(Files::ReadBytes(place),
                                        {.rejectRepeatedKeys = true, .rejectMalformedText = true});
            EXPECT_EQ(save["fileId"], child.id) << place.filename();
            if (harm.where == Where::Save) EXPECT_EQ(save["name"], child.nickname);
        }
        ExpectEachListedOnce();

        StartApp();
        Launch();
        EXPECT_THAT(ReachMapReadingMessages(), testing::IsEmpty()) << "Told once";
        EXPECT_EQ(SaveManager::currentProfile()->fileId, child.id);
    }
}

}  // namespace
