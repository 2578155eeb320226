#include <cctype>
#include <limits>
#include <map>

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

namespace {

const std::string extremeNumbers[]{"0",
                                   "-1",
                                   "1e999",
                                   "2147483647",
                                   "-2147483648",
                                   "9223372036854775807",
                                   "-9223372036854775808",
                                   "99999999999999999999"};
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
    for (int changes = whim.Range(1, 3); changes > 0 && !bytes.empty(); --changes) {
        const std::size_t at = whim.Index(bytes.size());
        switch (whim.Range(0, 8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes[at] = static_cast<char>(whim.Bits()); break;
            case 2: bytes.erase(at, whim.Range(1, 20)); break;
            case 3: bytes.insert(at, bytes.substr(whim.Index(bytes.size()), 40)); break;
            case 4: bytes.replace(at, whim.Range(0, 5), whim.Pick(oddPieces)); break;
            default:
                // This leaves the syntax whole, and so gets furthest.
                constexpr const char* digits = "0123456789";
                if (const auto from = bytes.find_first_of(digits, at); from != std::string::npos) {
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
    for (const std::string& sample : samples) ASSERT_TRUE(reader.Read(*this, sample)) << sample;

    RandomGenerator whim(1);
    for (int round = 0; round < (reader.restartsApp ? Effort(30, 1000) : Effort(200, 10'000));
         ++round) {
        const std::string input = Spoiled(whim.Pick(samples), whim);
        ASSERT_NO_THROW(reader.Read(*this, input)) << testing::PrintToString(input.substr(0, 2000));
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, BadInput,
                         testing::ValuesIn(InputReaders().begin(), InputReaders().end()),
                         [](const auto& info) { return info.param.name; });

/// Every number and list in a record, but of a list's items only those of the first.
void FindValues(Json& json, const std::string& path, std::vector<std::string>& paths) {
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

    const auto tryOn = [&](const std::string& path, const Json& oddValue) {
        Json odd = sound;
        odd[Json::json_pointer(path)] = oddValue;
        SCOPED_TRACE(path + " is " + oddValue.dump());
        StartApp();
        Files::Write(child->GetSaveFilePath(), WriteJson(odd));
        if (!SaveManager::ChangeProfile(child->fileId)) return;
        OpenScene("MapScene");
        RunFor(1);
    };

    constexpr int largest = std::numeric_limits<int>::max();
    // Those that once did harm come first, then a spread of the rest.
    for (const char* path : {"/game/starsEarned", "/playTime"}) tryOn(path, largest);
    const int extremes[]{-1, largest};
    for (const int turn : Turns(2 * static_cast<int>(paths.size()), 6, 0)) {
        const std::string& path = paths[turn / 2];
        const bool isList = sound[Json::json_pointer(path)].is_array();
        if (isList && turn % 2 == 1) continue;
        tryOn(path, isList ? Json::array() : Json(extremes[turn % 2]));
    }
}

using OddPreferences = HouseholdTest;

TEST_F(OddPreferences, WithTheLargestCountOfLaunchesStillLaunch) {
    Play();
    session().sessionCount = std::numeric_limits<int>::max();
    family().Session->Save();
    StartApp();
    Play();
    EXPECT_EQ(session().sessionCount, std::numeric_limits<int>::max());
}

}  // namespace

namespace {

/// A family's device on which one child's save has come to harm, started as the family starts it.
struct Harm {
    const char* name;
    std::string (*spoil)(std::string bytes);
    /// A damaged save is told of; one of a later version is not damaged.
    int messages;
};

class HarmedSave : public HouseholdTest, public testing::WithParamInterface<Harm> {
protected:
    static constexpr double secondsToTheMap = 20;

    /// Taps away each message; gives how many there were.
    int ReachMapTappingMessages() {
        int messages = 0;
        const double limit = secondsToTheMap;
        const bool reached = RunUntil(
            [&] {
                if (NativeDialog::isShowing()) {
                    ++messages;
                    Tap(Target(0.03f, 0.03f));  // Anywhere will do, for a child who cannot read it.
                }
                return Scenes::active()->name == "MapScene" && IsInGame() &&
                       !NativeDialog::isShowing();
            },
            limit);
        if (!reached) throw Error("The map was not reached in " + Scenes::active()->name);
        return messages;
    }
};

std::string WithUnknownLanguage(std::string bytes) {
    Json save = ParseJson(bytes);
    save["language"] = 99;
    return WriteJson(save, {.indented = true});
}

std::string WithAFlippedBit(std::string bytes) {
    bytes[bytes.find(':', bytes.size() / 2)] ^= 0x01;  // Now a semicolon.
    return bytes;
}

std::string CutInHalf(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

std::string PaddedTo100MB(std::string bytes) {
    bytes.insert(bytes.rfind('}'), (100 << 20) - bytes.size(), ' ');
    return bytes;
}

TEST_P(HarmedSave, LetsTheChildPlayOnWithTheirProgressAndTellsTheParentAtMostOnce) {
    RaiseChildren();
    TolerateErrors();
    StartApp();
    const Child& child = children.back();
    const auto file = Profile::GetSaveFilePath(child.id);
    const auto others = OthersFiles();
    Files::Write(file, GetParam().spoil(Files::ReadBytes(file)));

    StartApp();
    Launch();
    const double began = Time::time();
    EXPECT_EQ(ReachMapTappingMessages(), GetParam().messages);
    RecordProperty("seconds", std::to_string(Time::time() - began));
    EXPECT_EQ(SaveManager::currentProfile()->fileId, child.id);
    EXPECT_EQ(Earnings::Of(*SaveManager::currentProfile()), child.earned);
    EXPECT_TRUE(IsEnumerator(SaveManager::currentProfile()->language));
    EXPECT_EQ(OthersFiles(), others);
    ExpectNothingLost();
}

INSTANTIATE_TEST_SUITE_P(Harms, HarmedSave,
                         testing::Values(Harm{"UnknownLanguage", &WithUnknownLanguage, 0},
                                         Harm{"FlippedBit", &WithAFlippedBit, 1},
                                         Harm{"CutInHalf", &CutInHalf, 1},
                                         Harm{"PaddedTo100MB", &PaddedTo100MB, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
