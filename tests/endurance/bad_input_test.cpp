/*
 * Gives the app input and saves that are damaged, odd or out of range, and checks that play can
 * still go on. The tests run from broad to narrow: random changes to each reader's samples, single
 * odd values in a sound save, then a table of named harms to one child's save. A row of that table
 * carries the function that does the harm and what to expect afterwards, and one parameterized
 * test plays through every row. Harm to a save goes straight into its file, and the app is then
 * made to load it.
 */
#include <cctype>
#include <filesystem>
#include <limits>
#include <map>

#include <sys/stat.h>

#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/ui/native_dialog.h"
#include "tests/endurance/household_test.h"
#include "tests/harness/child.h"
#include "tests/harness/effort.h"
#include "tests/harness/readers.h"
#include "tests/harness/robot/robot.h"

namespace {

// These sit at or past the edges of number types: the limits of 32-bit and 64-bit integers, a
// value too large for a double, and one too long for any 64-bit integer.
const std::string extremeNumbers[]{"0",
                                   "-1",
                                   "1e999",
                                   "2147483647",
                                   "-2147483648",
                                   "9223372036854775807",
                                   "-9223372036854775808",
                                   "99999999999999999999"};
// Each piece strains a different layer: a lone surrogate escape, bytes that are never valid UTF-8,
// a format placeholder, a step up the folder tree. The null character needs the counted
// constructor, as a literal would end at it and give an empty string. The 20,000 open brackets
// test how deeply a parser recurses.
const std::string oddPieces[]{"null",
                              "[]",
                              "{}",
                              "\"\"",
                              "\\ud800",
                              "%",
                              "../",
                              "\n",
                              "{0}",
                              std::string(1, '\0'),
                              "\xff\xff\xff\xff",
                              std::string(20'000, '[')};

std::string Spoiled(std::string bytes, RandomGenerator& whim) {
    // The check for empty bytes is made before every change, since a cut at position 0 leaves
    // nothing to index.
    for (int changes = whim.Range(1, 3); changes > 0 && !bytes.empty(); --changes) {
        const std::size_t at = whim.Index(bytes.size());
        // Draws of 5 and up all land in the default case, so numbers are swapped more often than
        // any other one change is made.
        switch (whim.Range(0, 8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes[at] = static_cast<char>(whim.Bits()); break;
            case 2: bytes.erase(at, whim.Range(1, 20)); break;
            case 3: bytes.insert(at, bytes.substr(whim.Index(bytes.size()), 40)); break;
            case 4: bytes.replace(at, whim.Range(0, 5), whim.Pick(oddPieces)); break;
            default:
                // This leaves the syntax whole, and so gets furthest.
                constexpr const char* digits = "0123456789";
                // Looks for the first run of digits at or after the chosen place. With {"a":120}
                // and a place of 1, the run starts at 5 and is 3 long, so picking -1 gives
                // {"a":-1}. When no digit follows, this change does nothing.
                if (const auto from = bytes.find_first_of(digits, at); from != std::string::npos) {
                    // A run that reaches the end makes the second search give npos; the count is
                    // then huge, and replace stops at the end of the string.
                    bytes.replace(from, bytes.find_first_not_of(digits, from) - from,
                                  whim.Pick(extremeNumbers));
                }
        }
    }
    return bytes;
}

class BadInput : public HouseholdTest, public testing::WithParamInterface<InputReader> {};

TEST_P(BadInput, IsUsedOrRefusedWithAReason) {
    const InputReader& reader = GetParam();
    TolerateErrors();
    const auto samples = reader.samples(*this);
    // A sample must be accepted while whole, or the spoiled ones would be refused for reasons that
    // have nothing to do with the spoiling.
    for (const std::string& sample : samples) ASSERT_TRUE(reader.Read(*this, sample)) << sample;

    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    RandomGenerator whim(1);
    for (int round = 0; round < (reader.restartsApp ? Effort(30, 1000) : Effort(200, 10'000));
         ++round) {
        const std::string input = Spoiled(whim.Pick(samples), whim);
        // The result of Read is ignored on purpose: accepting and refusing are both fair answers,
        // and only an exception, or a crash, fails the test.
        ASSERT_NO_THROW(reader.Read(*this, input)) << testing::PrintToString(input.substr(0, 2000));
    }
}

// The reader's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Readers, BadInput,
                         testing::ValuesIn(InputReaders().begin(), InputReaders().end()),
                         [](const auto& info) { return info.param.name; });

/// Every number and list in a record, but of a list's items only those of the first.
void FindValues(Json& json, const std::string& path, std::vector<std::string>& paths) {
    // Paths are JSON pointers: {"a":[{"b":1},{"b":2}]} gives /a and /a/0/b. Keys are joined
    // unescaped, which relies on none holding a slash or a tilde.
    if (json.is_number() || json.is_array()) paths.push_back(path);
    if (json.is_array() && !json.empty()) FindValues(json[0], path + "/0", paths);
    if (!json.is_object()) return;
    for (auto& [key, member] : json.items()) FindValues(member, path + '/' + key, paths);
}

using OddSave = HouseholdTest;

TEST_F(OddSave, ThatIsWellFormedNeverCrashesOrHangsTheMap) {
    TolerateErrors();
    const auto child = StartChild(Language::US_English, {.stars = 12});
    const Json sound = ParseJson(child->ToBytes());
    std::vector<std::string> paths;
    Json copy = sound;
    FindValues(copy, "", paths);

    // Each try starts from the sound save, so exactly one value is odd at a time and the trace can
    // name it.
    const auto tryOn = [&](const std::string& path, const Json& oddValue) {
        Json odd = sound;
        odd[Json::json_pointer(path)] = oddValue;
        SCOPED_TRACE(path + " is " + oddValue.dump());
        StartApp();
        Files::Write(child->GetSaveFilePath(), WriteJson(odd));
        // Refusing the save is a fair answer and ends the try. One that loads must also survive
        // the map.
        if (!SaveManager::ChangeProfile(child->fileId)) return;
        OpenScene("MapScene");
        RunFor(1);
    };

    constexpr int largest = std::numeric_limits<int>::max();
    // Those that once did harm come first, then a spread of the rest.
    for (const char* path : {"/game/starsEarned", "/playTime"}) tryOn(path, largest);
    const int extremes[]{-1, largest};
    // A turn packs a path and an extreme into one number: turn 7 means paths[3] with extremes[1],
    // the largest int.
    for (const int turn : Turns(2 * static_cast<int>(paths.size()), 6, 0)) {
        const std::string& path = paths[turn / 2];
        const bool isList = sound[Json::json_pointer(path)].is_array();
        // A list has only one odd form here, the empty list, so its odd-numbered turn would merely
        // repeat the even one.
        if (isList && turn % 2 == 1) continue;
        tryOn(path, isList ? Json::array() : Json(extremes[turn % 2]));
    }
}

using OddPreferences = HouseholdTest;

TEST_F(OddPreferences, WithTheLargestCountOfLaunchesStillLaunch) {
    Play();
    session().sessionCount = std::numeric_limits<int>::max();
    // The count has to be stored before the restart, as StartApp begins anew from what was saved.
    family().Session->Save();
    StartApp();
    Play();
    // One more launch must leave the count at its limit, neither wrapped to a negative number nor
    // begun again.
    EXPECT_EQ(session().sessionCount, std::numeric_limits<int>::max());
}

}  // namespace

namespace {

/// A family's device on which one child's save has come to harm, started as the family starts it.
struct Harm {
    const char* name;
    /// Done to the save of the child who plays.
    void (*harm)(const Files::Path& save);
    /// A damaged save is told of; one of a later version, or one that is mended, is not damaged.
    int messages;
    // Rows are filled in field order, so one that gives expect must give language and stars too.
    Language language = Language::US_English;
    int stars = 3;
    /// What the save must still hold after play, beside the child's progress.
    void (*expect)(const Json& save) = nullptr;
};

// Googletest finds this by the type's namespace, so it must stay beside Harm; without it a failure
// would show the struct as raw bytes.
void PrintTo(const Harm& harm, std::ostream* out) {
    *out << harm.name;
}

class HarmedSave : public HouseholdTest, public testing::WithParamInterface<Harm> {
protected:
    /// Both the save and its last good copy are sound, and hold at least what the child had.
    void ExpectProgressKept(const Child& child) {
        ExpectNothingLost();
        const auto copy = Profile::GetLastGoodCopyPath(child.id);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Files::Exists(copy));
        const Json kept = ParseJson(Files::ReadBytes(copy));
        const Earnings earned = Earnings::Of(kept);
        EXPECT_FALSE(earned.IsBehind(child.earned))
            << "The last good copy had " << child.earned << ", and has " << earned;
    }
};

/// Each gives the new bytes of the save.
template <std::string (*spoil)(std::string bytes)>
void Spoiled(const Files::Path& save) {
    // The change is a template argument, so each instance is a plain function that fits
    // Harm::harm.
    Files::Write(save, spoil(Files::ReadBytes(save)));
}

/// Each changes the save as it is read.
template <void (*change)(Json& save)>
std::string Changed(std::string bytes) {
    // The result is written from a parsed value and so is always well-formed JSON; only what it
    // says is wrong.
    Json save = ParseJson(bytes);
    change(save);
    return WriteJson(save, {.indented = true});
}

template <const char* record>
void NullRecord(Json& save) {
    save[record] = nullptr;
}
// Named arrays are needed because a string literal cannot be a template argument.
constexpr char game[] = "game", map[] = "map", book[] = "book", curriculum[] = "curriculum";

/// Takes a member out of the object at a JSON pointer.
template <const char* object, const char* member>
void Absent(Json& save) {
    // An empty pointer means the whole document, which is how top reaches the outermost members.
    save[Json::json_pointer(object)].erase(member);
}
constexpr char top[] = "", gameRecord[] = "/game", bookRecord[] = "/book", name[] = "name",
               language[] = "language", stars[] = "starsEarned", progress[] = "bookProgress",
               firstWord[] = "/book/bookProgress/0", solved[] = "isSolved";

/// What versions before the data format did not write, nor those before bonus levels, presents
/// and puzzles.
void OlderVersionsGaps(Json& save) {
    save.erase("dataFormatInt");
    save.erase("dataGeneration");
    save.erase("achievements");
    save["map"].erase("levelsGeneratedSinceBonusLevel");
    save["book"].erase("lastPuzzledWords");
    // The name house refers into the save itself, so erasing from it changes the record.
    for (auto& [owner, house] : save["houses"].items()) house.erase("specialPresents");
}

void UnknownLanguage(Json& save) {
    save["language"] = 99;
}

void LaterLanguage(Json& save) {
    save["language"] = 999;
}

void NorwegianSaysTheSave(Json& save) {
    // Used on a child raised in US English, so that the language contradicts the book.
    save["language"] = static_cast<int>(Language::Norwegian);
}

void LaterMembers(Json& save) {
    // One unknown member is at the top and one inside a known record, as keeping the first does
    // not prove that the second is kept.
    save["laterRecord"] = {{"kept", true}};
    save["game"]["laterCount"] = 7;
}

void StaysPastTheTutorial(const Json& save) {
    // The rows using this put -3 and 1 in the save, so either one left unmended fails.
    EXPECT_GE(save.at("map").at("missionsOnMap").at("tutorialProgressIndex"), 7);
}

void KeepsLaterLanguage(const Json& save) {
    EXPECT_EQ(save.at("language"), 999);
}

void NamesTheLanguageOfItsBook(const Json& save) {
    EXPECT_EQ(save.at("language"), static_cast<int>(Language::US_English));
}

void KeepsLaterMembers(const Json& save) {
    // A default turns a lost member into a failed comparison instead of an exception.
    EXPECT_EQ(save.value("laterRecord", Json()), Json({{"kept", true}}));
    EXPECT_EQ(save.at("game").value("laterCount", 0), 7);
}

void VowelsThatNoVerozeroHas(Json& save) {
    for (const char* world : {"tutorial", "world_1", "world_2", "world_3"}) {
        for (Json& mission : save["map"]["missionsOnMap"][world]) {
            mission["vowels"] = {"q", "ø", ""};
        }
    }
}

void NegativeTutorialStep(Json& save) {
    save["map"]["missionsOnMap"]["tutorialProgressIndex"] = -3;
}

/// Behind the tutorial's steps that are complete, as only damage or a later value given for it can
/// leave it.
void TutorialStepBehindThoseDone(Json& save) {
    // Unlike a negative step, this one is a plausible index, and only comparing it with the
    // completed steps shows it to be wrong.
    save["map"]["missionsOnMap"]["tutorialProgressIndex"] = 1;
}

void NegativeStars(Json& save) {
    save["game"]["starsEarned"] = std::numeric_limits<int>::min();
}

std::string WithAFlippedBit(std::string bytes) {
    // Relies on a colon in the second half that parts a key from its value; one inside a string
    // would leave the JSON valid.
    bytes[bytes.find(':', bytes.size() / 2)] ^= 0x01;  // Now a semicolon.
    return bytes;
}

std::string CutInHalf(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

std::string PaddedTo100MB(std::string bytes) {
    // Spaces before the last brace keep the JSON valid, so size is the only harm. The total comes
    // to 104,857,600 bytes; the save must start out smaller, as the subtraction is unsigned.
    bytes.insert(bytes.rfind('}'), (100 << 20) - bytes.size(), ' ');
    return bytes;
}

/// Each puts something that is no file in the save's place.
void LinkToZeros(const Files::Path& save) {
    std::filesystem::remove(save);
    // Reading this to its end would never finish, as the device gives zeros forever.
    std::filesystem::create_symlink("/dev/zero", save);
}

void DanglingLink(const Files::Path& save) {
    std::filesystem::remove(save);
    // The link is there but its target is not, so a check that follows links reports no file.
    std::filesystem::create_symlink(save.parent_path() / "gone", save);
}

void LinkLoop(const Files::Path& save) {
    std::filesystem::remove(save);
    // A relative target is resolved from the link's own folder, so this one leads back to itself.
    std::filesystem::create_symlink(save.filename(), save);
}

void Pipe(const Files::Path& save) {
    std::filesystem::remove(save);
    // Opening a pipe to read normally blocks until someone opens it to write, so a careless load
    // would hang.
    ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0);
}

void Gone(const Files::Path& save) {
    std::filesystem::remove(save);
}

void Folder(const Files::Path& save) {
    std::filesystem::remove(save);
    std::filesystem::create_directory(save);
    // With something inside, the folder can't be removed or replaced as a file or an empty folder
    // could.
    Files::Write(save / "inside", "{}");
}

TEST_P(HarmedSave, LetsTheChildPlayOnWithTheirProgressAndTellsTheParentAtMostOnce) {
    RaiseChildren(GetParam().language, GetParam().stars);
    TolerateErrors();
    // The map places missions, which the save then holds.
    StartApp();
    Launch();
    ReachMapTappingMessages();
    RunFor(3);
    QuitApp();
    StartApp();
    const Child& child = children.back();
    const auto file = Profile::GetSaveFilePath(child.id);
    // Taken before the harm, so that the later comparison shows whether mending one save touched
    // the other files.
    const auto others = OthersFiles();
    GetParam().harm(file);

    StartApp();
    Launch();
    const double began = Time::time();
    EXPECT_EQ(ReachMapTappingMessages(), GetParam().messages);
    RecordProperty("seconds", std::to_string(Time::time() - began));
    EXPECT_EQ(SaveManager::currentProfile()->fileId, child.id);
    EXPECT_FALSE(Earnings::Of(*SaveManager::currentProfile()).IsBehind(child.earned));
    EXPECT_TRUE(IsEnumerator(SaveManager::currentProfile()->language));
    EXPECT_EQ(OthersFiles(), others);
    ExpectProgressKept(child);

    Robot robot(*this);
    // Playing on makes the app save over what it recovered, hence the second check of progress
    // afterwards.
    EXPECT_TRUE(robot.PlayMissions(2)) << robot.Describe();
    ExpectProgressKept(child);
    if (GetParam().expect) GetParam().expect(ParseJson(Files::ReadBytes(file)));
}

// Read a row's function from the inside out: for AbsentStars the file is read and parsed,
// starsEarned is erased from /game, and the result is written back.
INSTANTIATE_TEST_SUITE_P(
    Harms, HarmedSave,
    testing::Values(
        Harm{"UnknownLanguage", &Spoiled<&Changed<&UnknownLanguage>>, 0},
        Harm{"FlippedBit", &Spoiled<&WithAFlippedBit>, 1},
        Harm{"CutInHalf", &Spoiled<&CutInHalf>, 1},
        Harm{"PaddedTo100MB", &Spoiled<&PaddedTo100MB>, 1},
        Harm{"NullGame", &Spoiled<&Changed<&NullRecord<game>>>, 1},
        Harm{"NullMap", &Spoiled<&Changed<&NullRecord<map>>>, 1},
        Harm{"NullBook", &Spoiled<&Changed<&NullRecord<book>>>, 1},
        Harm{"NullCurriculum", &Spoiled<&Changed<&NullRecord<curriculum>>>, 1},
        Harm{"AbsentGame", &Spoiled<&Changed<&Absent<top, game>>>, 1},
        Harm{"AbsentStars", &Spoiled<&Changed<&Absent<gameRecord, stars>>>, 1},
        Harm{"AbsentBook", &Spoiled<&Changed<&Absent<top, book>>>, 1},
        Harm{"AbsentBookProgress", &Spoiled<&Changed<&Absent<bookRecord, progress>>>, 1},
        Harm{"AbsentSolvedOfAWord", &Spoiled<&Changed<&Absent<firstWord, solved>>>, 1},
        Harm{"AbsentName", &Spoiled<&Changed<&Absent<top, name>>>, 1},
        Harm{"AbsentLanguage", &Spoiled<&Changed<&Absent<top, language>>>, 1},
        Harm{"OlderVersionsGaps", &Spoiled<&Changed<&OlderVersionsGaps>>, 0},
        Harm{"LinkToZeros", &LinkToZeros, 1}, Harm{"DanglingLink", &DanglingLink, 1},
        Harm{"LinkLoop", &LinkLoop, 1}, Harm{"Pipe", &Pipe, 1}, Harm{"Folder", &Folder, 1},
        Harm{"GoneButItsLastGoodCopy", &Gone, 1},
        Harm{"LaterLanguageOfANorwegian", &Spoiled<&Changed<&LaterLanguage>>, 0,
             Language::Norwegian, 12, &KeepsLaterLanguage},
        Harm{"LaterMembers", &Spoiled<&Changed<&LaterMembers>>, 0, Language::US_English, 12,
             &KeepsLaterMembers},
        Harm{"VowelsThatNoVerozeroHas", &Spoiled<&Changed<&VowelsThatNoVerozeroHas>>, 0,
             Language::US_English, 12},
        Harm{"NegativeTutorialStep", &Spoiled<&Changed<&NegativeTutorialStep>>, 0,
             Language::US_English, 12, &StaysPastTheTutorial},
        Harm{"TutorialStepBehindThoseDone", &Spoiled<&Changed<&TutorialStepBehindThoseDone>>, 0,
             Language::US_English, 12, &StaysPastTheTutorial},
        Harm{"NegativeStars", &Spoiled<&Changed<&NegativeStars>>, 0, Language::US_English, 12},
        Harm{"LanguageOfAnotherBook", &Spoiled<&Changed<&NorwegianSaysTheSave>>, 0,
             Language::US_English, 12, &NamesTheLanguageOfItsBook}),
    [](const auto& info) { return std::string(info.param.name); });

using SaveBehindPlay = HouseholdTest;

TEST_F(SaveBehindPlay, KeepsThePlayTimeCountedSinceIt) {
    RaiseChildren();
    StartApp();
    Play();
    const Child& child = children.back();
    const auto file = Profile::GetSaveFilePath(child.id);
    RunFor(15);
    const int played = SaveManager::currentProfile()->playTime();
    QuitApp();
    // Makes sure that the save really is behind; otherwise the rest would pass without proving
    // anything.
    ASSERT_LT(ParseJson(Files::ReadBytes(file)).at("playTime").get<int>(), played)
        << "Nothing saved since";

    StartApp();
    Play();
    // At least, not exactly, because the second session may add time of its own.
    EXPECT_GE(SaveManager::currentProfile()->playTime(), played);
}

}  // namespace
