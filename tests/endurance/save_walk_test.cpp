#include <algorithm>
#include <cfloat>
#include <climits>
#include <iostream>
#include <regex>
#include <utility>

#include <fmt/ranges.h>

#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/random.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/ui/native_dialog.h"
#include "tests/endurance/household_test.h"
#include "tests/endurance/negative_counts.h"
#include "tests/endurance/walk_share.h"
#include "tests/harness/robot/robot.h"

// A walk over a real save, made by play: every value at every depth, the first item of every list
// among them, is given null, a value of another kind and the ends of its range, every member of an
// object is taken out, every object is given a member that this version does not know, and every
// list that the game holds at its length is cut to each shorter length and given an item more;
// every member of every object is given twice, in the save, in its last good copy alone, and in
// both; and every text is given a byte that is not UTF-8, in the same three places. Each is started
// as the family starts the game, a message is tapped away as a parent would, and two missions are
// played. The whole walk is long, and so is its own label, `walk`; the endurance tests take a fixed
// sample of it.

namespace {

/// One thing done to one value of a save.
struct Turn {
    /// Where, as a JSON pointer.
    std::string path;
    std::string change;
    /// What takes the value's place, or else what the new member holds. Nothing does when the
    /// value is taken out.
    Json value;
    /// A member that the object at `path` gains, if that is the change.
    std::string member{};

    /// Which of the child's files give a key twice, or hold the byte: the save, whose last good
    /// copy is sound; the copy alone, the save being gone; or both.
    enum class Place { File, LoneCopy, BothFiles };
    Place place = Place::File;

    /// The member at `path` is given again after itself in the file's text, holding `value`.
    bool IsGivenTwice() const { return change == "given twice"; }
    /// Where no sound copy can take the file's place.
    bool IsMended() const { return IsGivenTwice() && place != Place::File; }
    /// The text at `path` holds a byte that is not UTF-8 in its middle.
    bool IsMalformed() const { return change == "not UTF-8"; }
    /// Damage that a sound copy takes the place of, and that is read as it is where none can.
    bool IsReadAsItIsAlone() const { return IsGivenTwice() || IsMalformed(); }

    std::string Describe() const {
        if (change == "absent") return path + " absent";
        const char* where = place == Place::LoneCopy    ? " in the last good copy alone"
                            : place == Place::BothFiles ? " in the save and its copy"
                                                        : "";
        if (IsMalformed()) return fmt::format("{} not UTF-8{}", path, where);
        if (IsGivenTwice()) {
            return value.is_structured()
                       ? fmt::format("{} given twice{}, as it is", path, where)
                       : fmt::format("{} given twice{}, then {}", path, where, value.dump());
        }
        return member.empty() ? fmt::format("{} {} ({})", path, change, value.dump())
                              : fmt::format("{} gains \"{}\": {}", path, member, value.dump());
    }
};

/// A name that the object lacks, made from its first member's, as a later version might add one;
/// and in a map, a key of the kind of the others.
std::string NameBeside(const Json& object) {
    std::string name = object.begin().key();
    while (object.contains(name)) {
        // Past the last of a name's letters, so that it keeps its length and kind.
        name.back() = name.back() == 'z' ? 'a' : static_cast<char>(name.back() + 1);
        if (name == object.begin().key()) name += 'a';
    }
    return name;
}

/// Whether the game holds the list at `path` at its length, as it does an array that every version
/// wrote whole: with an item fewer there, it refuses the save, or fills the list up again.
bool HoldsItsLength(const Json& save, const std::string& path) {
    const Json::json_pointer at(path);
    Json shorter = save;
    shorter[at].erase(shorter[at].size() - 1);
    try {
        const auto read = FromJson<std::shared_ptr<Profile>>(shorter, {.strict = true});
        return ToJson(read)[at].size() != shorter[at].size();
    } catch (const FormatError&) {
        return true;
    }
}

void AddTurns(const Json& save, const Json& value, const std::string& path,
              std::vector<Turn>& turns, bool isItem = false) {
    if (!path.empty()) {
        turns.push_back({path, "null", nullptr});
        turns.push_back({path, "of another kind", AnotherKind(value)});
        // An item of a list is no member, and taking it out is a shorter list.
        if (!isItem) turns.push_back({path, "absent", nullptr});
    }
    if (value.is_number_integer()) {
        turns.push_back({path, "least", INT_MIN});
        turns.push_back({path, "most", INT_MAX});
    } else if (value.is_number_float()) {
        turns.push_back({path, "least", -FLT_MAX});
        turns.push_back({path, "most", FLT_MAX});
    } else if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
        turns.push_back({path, "empty", ""});
    } else if (value.is_array() && !value.empty()) {
        turns.push_back({path, "empty", Json::array()});
        if (HoldsItsLength(save, path)) {
            for (std::size_t length = 1; length < value.size(); length++) {
                turns.push_back({path, fmt::format("cut to {}", length),
                                 Json(value.begin(), value.begin() + length)});
            }
            // As a later version might make it, with more of the same.
            Json longer = value;
            longer.push_back(value.front());
            turns.push_back({path, "made longer", longer});
        }
        AddTurns(save, value.front(), path + "/0", turns, true);
    } else if (value.is_object() && !value.empty()) {
        const std::string name = NameBeside(value);
        turns.push_back({path, "a member it lacks", value.front(), name});
        for (const auto& [key, member] : value.items()) {
            AddTurns(save, member, path + '/' + nlohmann::detail::escape(key), turns);
        }
    }
}

/// Another value of the same kind: fewer of a count (12 stars become 2), the other truth, an empty
/// text, a time in another year; a list, a record or null is given again as it is.
Json AnotherOfItsKind(const Json& value) {
    if (value.is_boolean()) return !value.get<bool>();
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number != 0 ? number / 6 : 1;
    }
    if (value.is_number_float()) return value.get<double>() != 0 ? value.get<double>() / 2 : 1.0;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // An empty text is no time, and would be damage besides.
        static const std::regex time(R"(\d{4}-\d\d-\d\dT.*)");
        if (std::regex_match(text, time)) return "2001" + text.substr(4);
        return text.empty() ? "a" : "";
    }
    return value;
}

/// Every member of every object, at every depth and in the first item of every list, given twice.
void AddRepeatedKeyTurns(const Json& value, const std::string& path, std::vector<Turn>& turns) {
    if (value.is_array() && !value.empty()) {
        AddRepeatedKeyTurns(value.front(), path + "/0", turns);
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            const std::string below = path + '/' + nlohmann::detail::escape(key);
            turns.push_back({below, "given twice", AnotherOfItsKind(member)});
            AddRepeatedKeyTurns(member, below, turns);
        }
    }
}

/// The text of the save with the member at `twice` given again after itself, holding `later`: a
/// JSON value keeps one of them, so the text is written here.
void WriteGivenTwice(const Json& value, const Json::json_pointer& at,
                     const Json::json_pointer& twice, const Json& later, std::string& text) {
    if (value.is_object()) {
        text += '{';
        const char* separator = "";
        for (const auto& [key, member] : value.items()) {
            const Json::json_pointer below = at / key;
            text += std::exchange(separator, ", ") + Json(key).dump() + ": ";
            WriteGivenTwice(member, below, twice, later, text);
            if (below == twice) text += ", " + Json(key).dump() + ": " + later.dump();
        }
        text += '}';
    } else if (value.is_array()) {
        text += '[';
        for (std::size_t i = 0; i < value.size(); i++) {
            if (i > 0) text += ", ";
            WriteGivenTwice(value[i], at / i, twice, later, text);
        }
        text += ']';
    } else {
        text += value.dump();
    }
}

std::string GivenTwice(const Json& save, const Turn& turn) {
    std::string text;
    WriteGivenTwice(save, Json::json_pointer(), Json::json_pointer(turn.path), turn.value, text);
    return text;
}

/// Stands for the byte while the save is JSON, which holds only UTF-8.
constexpr std::string_view malformedMarker = "@MALFORMED@";

/// Every text that is not empty, at every depth and in the first item of every list, where the
/// byte read as U+FFFD leaves a save that the game reads: in a date, say, it is damage besides.
void AddMalformedTextTurns(const Json& save, const Json& value, const std::string& path,
                           std::vector<Turn>& turns) {
    if (value.is_array() && !value.empty()) {
        AddMalformedTextTurns(save, value.front(), path + "/0", turns);
    } else if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            AddMalformedTextTurns(save, member, path + '/' + nlohmann::detail::escape(key), turns);
    } else if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
        Json read = save;
        std::string& text = read[Json::json_pointer(path)].get_ref<std::string&>();
        text.insert(text.size() / 2, "\uFFFD");
        try {
            FromJson<std::shared_ptr<Profile>>(read, {.strict = true});
            turns.push_back({path, "not UTF-8", nullptr});
        } catch (const FormatError&) {
        }
    }
}

/// The text of the save with a byte that is not UTF-8 in the middle of the text at the turn's path.
std::string Malformed(const Json& save, const Turn& turn) {
    Json marked = save;
    std::string& text = marked[Json::json_pointer(turn.path)].get_ref<std::string&>();
    text.insert(text.size() / 2, malformedMarker);
    std::string bytes = WriteJson(marked, {.indented = true});
    bytes.replace(bytes.find(malformedMarker), malformedMarker.size(), "\xff");
    return bytes;
}

std::vector<Turn> TurnsOf(const Json& save) {
    std::vector<Turn> turns;
    AddTurns(save, save, "", turns);
    // After the others, which keep their places in the cases.
    AddRepeatedKeyTurns(save, "", turns);
    // Then the same where no sound copy can take the save's place.
    std::vector<Turn> mended;
    for (const Turn::Place place : {Turn::Place::LoneCopy, Turn::Place::BothFiles}) {
        for (Turn turn : turns) {
            if (!turn.IsGivenTwice()) continue;
            turn.place = place;
            mended.push_back(turn);
        }
    }
    turns.insert(turns.end(), mended.begin(), mended.end());
    // Then bytes that are not UTF-8, in each place.
    std::vector<Turn> malformed;
    AddMalformedTextTurns(save, save, "", malformed);
    for (const Turn::Place place :
         {Turn::Place::File, Turn::Place::LoneCopy, Turn::Place::BothFiles}) {
        for (Turn turn : malformed) {
            turn.place = place;
            turns.push_back(turn);
        }
    }
    return turns;
}

Json Applied(Json save, const Turn& turn) {
    const Json::json_pointer at(turn.path);
    if (turn.change == "absent") {
        save[at.parent_pointer()].erase(at.back());
    } else if (turn.member.empty()) {
        save[at] = turn.value;
    } else {
        save[at][turn.member] = turn.value;
    }
    return save;
}

Json Without(Json object, const std::string& member) {
    if (object.is_object()) object.erase(member);
    return object;
}

/// The whole walk is in so many cases, each of which takes every this many of its turns; and the
/// sample in these.
constexpr int wholeWalkCases = 128;
constexpr int sampleCases = 8;

class SaveWalk : public HouseholdTest, public testing::WithParamInterface<WalkShare> {
protected:
    static constexpr int sampleTurnsEach = 4;
    static inline const std::pair<std::string, std::string> onceHarmful[]{
        {"/game/starsEarned", "null"},
        {"/game/goldCoins", "null"},
        {"/game/goldCoins", "most"},
        {"/language", "null"},
        {"/game/starsEarned", "absent"},
        {"/game/goldCoins", "absent"},
        {"/game", "absent"},
        {"/book", "absent"},
        {"/book/bookProgress", "absent"},
        {"/name", "absent"},
        {"/language", "absent"},
        {"/book/bookProgress", "null"},
        {"/book/bookProgress/0", "null"},
        {"/book/bookProgress/0/isSolved", "null"},
        {"/book/bookProgress/0", "a member it lacks"},
        {"/map/missionsOnMap/world_1/0", "a member it lacks"},
        {"/map/missionsOnMap/world_1/0/keywordsGUIDS", "empty"},
        {"/curriculum/bubbleProgress/0", "a member it lacks"},
        {"/curriculum/writingLockProgress", "a member it lacks"},
        {"/book/chaptersOpened", "cut to 1"},
        {"/book/chaptersOpened", "empty"},
        {"/map/missionsCompletedInEachWorld", "cut to 2"},
        {"/map/missionsCompletedInEachWorld", "made longer"},
    };
    /// Keys given twice came later, and are drawn apart, so that the draw of the others stays.
    static inline const std::pair<std::string, std::string> givenTwiceNamed[]{
        {"/game/starsEarned", "given twice"},
    };
    static constexpr int givenTwiceDrawn = sampleCases;
    /// Of those given twice where no sound copy can take the save's place, the stars and so many
    /// more in each place.
    static constexpr int mendedDrawn = sampleCases / 2;
    /// Of the texts given a byte that is not UTF-8, the name and so many more in each place.
    static inline const std::pair<std::string, std::string> malformedNamed[]{
        {"/name", "not UTF-8"},
    };
    static constexpr int malformedDrawn = 2;
    /// Three children, and the last one plays four missions in the book's last chapter: the save
    /// that the walk takes, whose bubbles have left results of their own, and whose chapters are
    /// all open and worlds all have missions done, so that a save which has lost any of them shows.
    void MakeSaveByPlay() {
        constexpr int intoTheLastChapter = 2;
        const int before = BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(
            BookData::chapterCount - 1, Language::US_English);
        RaiseChildren(Language::US_English, before + intoTheLastChapter);
        StartApp();
        Launch();
        ReachMapTappingMessages();
        Robot robot(*this);
        ASSERT_TRUE(robot.PlayMissions(4)) << robot.Describe();
        KeepData();
    }

    std::vector<Turn> TurnsOfThisCase(const std::vector<Turn>& all) const {
        std::vector<Turn> mine;
        if (!GetParam().sample) {
            for (std::size_t i = GetParam().index; i < all.size(); i += wholeWalkCases)
                mine.push_back(all[i]);
            return mine;
        }
        // Those that once did harm, and the same draw of the others in every case, each of which
        // takes its own share.
        const auto isIn = [&](const auto& named, std::size_t i) {
            return std::ranges::find(named, std::pair{all[i].path, all[i].change}) !=
                   std::end(named);
        };
        std::vector<std::size_t> sample;
        for (std::size_t i = 0; i < all.size(); i++) {
            if (isIn(onceHarmful, i)) sample.push_back(i);
        }
        std::vector<std::size_t> others;
        for (std::size_t i = 0; i < all.size(); i++) {
            if (!all[i].IsReadAsItIsAlone() && std::ranges::find(sample, i) == sample.end())
                others.push_back(i);
        }
        RandomGenerator(48).Shuffle(others);
        others.resize(sampleCases * sampleTurnsEach);
        sample.insert(sample.end(), others.begin(), others.end());
        std::vector<std::size_t> twice;
        for (std::size_t i = 0; i < all.size(); i++) {
            if (all[i].IsMended()) continue;
            if (isIn(givenTwiceNamed, i)) sample.push_back(i);
            if (all[i].IsGivenTwice() && !isIn(givenTwiceNamed, i)) twice.push_back(i);
        }
        RandomGenerator(49).Shuffle(twice);
        twice.resize(givenTwiceDrawn);
        sample.insert(sample.end(), twice.begin(), twice.end());
        for (const Turn::Place place : {Turn::Place::LoneCopy, Turn::Place::BothFiles}) {
            std::vector<std::size_t> mended;
            for (std::size_t i = 0; i < all.size(); i++) {
                if (!all[i].IsMended() || all[i].place != place) continue;
                if (isIn(givenTwiceNamed, i))
                    sample.push_back(i);
                else
                    mended.push_back(i);
            }
            RandomGenerator(50).Shuffle(mended);
            mended.resize(mendedDrawn);
            sample.insert(sample.end(), mended.begin(), mended.end());
        }
        for (const Turn::Place place :
             {Turn::Place::File, Turn::Place::LoneCopy, Turn::Place::BothFiles}) {
            std::vector<std::size_t> malformed;
            for (std::size_t i = 0; i < all.size(); i++) {
                if (!all[i].IsMalformed() || all[i].place != place) continue;
                if (isIn(malformedNamed, i))
                    sample.push_back(i);
                else
                    malformed.push_back(i);
            }
            RandomGenerator(51).Shuffle(malformed);
            malformed.resize(malformedDrawn);
            sample.insert(sample.end(), malformed.begin(), malformed.end());
        }
        for (std::size_t i = GetParam().index; i < sample.size(); i += sampleCases)
            mine.push_back(all[sample[i]]);
        return mine;
    }

    /// What the child must keep of a save that said `sound`, once the turn has harmed it.
    static Earnings Expected(const Json& sound, const Turn& turn) {
        Json said = sound;
        const Json::json_pointer at(turn.path);
        if (turn.member.empty() && turn.value.is_number_integer() && said[at].is_number_integer()) {
            if (!turn.IsGivenTwice()) {
                // The save itself said less, and a count below 0 is none.
                said[at] = std::min(std::max(turn.value.get<int>(), 0), said[at].get<int>());
            } else if (turn.IsMended()) {
                // Nothing else tells which was meant, and the later is read.
                said[at] = turn.value;
            }
        }
        return Earnings::Of(said);
    }

    /// As ReachMapTappingMessages, but where the save says that the child has not yet escaped the
    /// cage, as a later value given for that may, the game begins with it again, and the robot
    /// escapes it on the way.
    int ReachMapEscapingTheCage() {
        constexpr double secondsToTheCage = 20;
        constexpr double secondsToEscape = 300;
        int messages = 0;
        const auto onMap = [&] {
            if (NativeDialog::isShowing()) {
                ++messages;
                Tap(Target(0.03f, 0.03f));
            }
            return Scenes::active()->name == "MapScene" && IsInGame() && !NativeDialog::isShowing();
        };
        const auto inCage = [] { return Scenes::active()->name == "MainMenu_Escape"; };
        if (!RunUntil([&] { return onMap() || inCage(); }, secondsToTheCage))
            throw Error("The map was not reached in " + Scenes::active()->name);
        if (inCage()) {
            Robot robot(*this);
            if (!robot.PlayUntil(onMap, secondsToEscape))
                throw Error("The cage was not escaped: " + robot.Describe());
        }
        return messages;
    }

    void Walk(const Turn& turn, const Json& sound) {
        SCOPED_TRACE(turn.Describe());
        RestoreData();
        StartApp();
        const Child& child = children.back();
        const auto file = Profile::GetSaveFilePath(child.id);
        const auto copy = Profile::GetLastGoodCopyPath(child.id);
        const auto others = OthersFiles();
        const Json harmed = turn.IsReadAsItIsAlone() ? sound : Applied(sound, turn);
        const std::string text = turn.IsGivenTwice()  ? GivenTwice(sound, turn)
                                 : turn.IsMalformed() ? Malformed(sound, turn)
                                                      : WriteJson(harmed, {.indented = true});
        if (turn.place == Turn::Place::LoneCopy) Files::Delete(file);
        if (turn.place != Turn::Place::LoneCopy) Files::Write(file, text);
        if (turn.place != Turn::Place::File) Files::Write(copy, text);

        StartApp();
        Launch();
        const int messages =
            turn.IsMended() ? ReachMapEscapingTheCage() : ReachMapTappingMessages();
        EXPECT_LE(messages, 1);
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        EXPECT_EQ(SaveManager::currentProfile()->fileId, child.id);
        EXPECT_TRUE(IsEnumerator(SaveManager::currentProfile()->language));
        Robot robot(*this);
        EXPECT_TRUE(robot.PlayMissions(2)) << robot.Describe();

        const Earnings expected = Expected(sound, turn);
        EXPECT_FALSE(Earnings::Of(*SaveManager::currentProfile()).IsBehind(expected))
            << "Had " << expected << ", and plays on with "
            << Earnings::Of(*SaveManager::currentProfile());
        for (const auto& kept : {file, copy}) {
            const Json save = ParseJson(Files::ReadBytes(kept),
                                        {.rejectRepeatedKeys = true, .rejectMalformedText = true});
            const Earnings earned = Earnings::Of(save);
            EXPECT_FALSE(earned.IsBehind(expected))
                << kept.filename() << " had " << expected << ", and has " << earned;
            EXPECT_THAT(NegativeCounts(save), testing::IsEmpty()) << kept.filename();
        }
        EXPECT_EQ(OthersFiles(), others) << "Another child's file changed";

        if (turn.IsReadAsItIsAlone() && turn.place != Turn::Place::File) {
            // Nothing sound can take the save's place, so it is read as it is, the later value
            // taken and the byte as U+FFFD; each file that gave the key twice or held the byte is
            // kept aside whole, and the parent hears of it once.
            EXPECT_EQ(messages, 1) << "A save mended";
            std::vector<Files::Path> aside{copy.string() + ".1.damaged"};
            if (turn.place == Turn::Place::BothFiles) aside.push_back(file.string() + ".1.damaged");
            for (const auto& kept : aside) {
                EXPECT_TRUE(Files::EntryAt(kept) == Files::Entry::File &&
                            Files::ReadBytes(kept) == text)
                    << kept.filename() << " was not kept whole";
            }
            ExpectEachListedOnce();
            return;
        }
        if (turn.IsReadAsItIsAlone()) {
            // The later value would hide the earlier, and U+FFFD would be written back over the
            // copy, so the file is damaged: it is kept aside, the last good copy takes its place,
            // and the parent hears of it.
            EXPECT_EQ(messages, 1) << "A key given twice or a byte that is not UTF-8 is damage";
            const Files::Path aside = file.string() + ".1.damaged";
            EXPECT_EQ(Files::EntryAt(aside), Files::Entry::File) << "The damaged save was not kept";
            if (Files::EntryAt(aside) == Files::Entry::File)
                EXPECT_EQ(Files::ReadBytes(aside), text) << "The damaged save was not kept whole";
            return;
        }
        if (turn.change == "made longer") {
            EXPECT_EQ(messages, 0) << "An item that this version does not know is no damage";
            const Json saved = ParseJson(Files::ReadBytes(file));
            const Json::json_pointer at(turn.path);
            ASSERT_TRUE(saved.contains(at));
            EXPECT_EQ(saved[at].size(), turn.value.size()) << "The array lost the item added";
            EXPECT_EQ(saved[at].back(), turn.value.back()) << "The array lost the item added";
        }
        if (turn.member.empty()) return;
        EXPECT_EQ(messages, 0) << "A member that this version does not know is no damage";
        const Json saved = ParseJson(Files::ReadBytes(file));
        const Json::json_pointer at(turn.path);
        if (!saved.contains(at) ||
            Without(saved[at], turn.member) != Without(harmed[at], turn.member))
            return;  // Play changed it.
        EXPECT_EQ(saved[at].value(turn.member, Json()), turn.value)
            << "The object that play left as it was lost the member";
    }
};

TEST_P(SaveWalk, EveryValueOfASaveIsReadByItsKindAndTheChildPlaysOn) {
    TolerateErrors();
    MakeSaveByPlay();
    const auto sound = ParseJson(
        Files::ReadBytes(temporaryFolder() / "kept" / "saves" / (children.back().id + ".profile")));
    StartApp();  // Which reads the save as the walk asks.
    const auto all = TurnsOf(sound);
    const auto mine = TurnsOfThisCase(all);
    int held = 0;
    for (const Turn& turn : mine) {
        const int failuresBefore = FailuresSoFar();
        // A turn that cannot reach the map fails alone, and the walk goes on.
        try {
            Walk(turn, sound);
        } catch (const Error& error) {
            ADD_FAILURE() << turn.Describe() << ": " << error.what();
        }
        held += FailuresSoFar() == failuresBefore;
        if (HasFatalFailure()) break;
    }
    int values = 0;
    int givenTwice = 0;
    int mended = 0;
    int malformed = 0;
    for (std::size_t i = 0; i < all.size(); i++) {
        if (all[i].IsMalformed())
            malformed += all[i].place == Turn::Place::File;
        else if (all[i].IsMended())
            ++mended;
        else if (all[i].IsGivenTwice())
            ++givenTwice;
        else
            values += i == 0 || all[i].path != all[i - 1].path;
    }
    std::vector<std::string> arrays;
    for (const Turn& turn : all) {
        if (turn.change == "made longer") arrays.push_back(turn.path);
    }
    RecordProperty("values", std::to_string(values));
    RecordProperty("arrays held at their length", fmt::format("{}", fmt::join(arrays, " ")));
    RecordProperty("members given twice", std::to_string(givenTwice));
    RecordProperty("given twice without a sound copy", std::to_string(mended));
    RecordProperty("texts not UTF-8", std::to_string(malformed));
    RecordProperty("turns", std::to_string(all.size()));
    RecordProperty("turns taken", std::to_string(mine.size()));
    RecordProperty("held", std::to_string(held));
    std::cout << fmt::format(
                     "Of {} values, {} members given twice (and {} more where no sound copy "
                     "can take the save's place) and {} texts not UTF-8 in each of three places, "
                     "{} turns in all: {} taken here, {} held\n",
                     values, givenTwice, mended, malformed, all.size(), mine.size(), held)
              << fmt::format("Arrays held at their length: {}\n", fmt::join(arrays, " "));
}

INSTANTIATE_TEST_SUITE_P(Sample, SaveWalk, testing::ValuesIn(WalkShares(true, sampleCases)),
                         [](const auto& info) { return std::to_string(info.param.index); });
INSTANTIATE_TEST_SUITE_P(Whole, SaveWalk, testing::ValuesIn(WalkShares(false, wholeWalkCases)),
                         [](const auto& info) { return std::to_string(info.param.index); });

}  // namespace
