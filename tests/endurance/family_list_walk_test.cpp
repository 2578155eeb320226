#include <algorithm>
#include <functional>
#include <iostream>
#include <tuple>

#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"
#include "platform/storage/preferences.h"
#include "platform/text/strings.h"
#include "tests/endurance/household_test.h"
#include "tests/endurance/negative_counts.h"
#include "tests/endurance/walk_share.h"
#include "tests/harness/robot/robot.h"

// A walk over the family's list of children as play stored it, the way the save walk walks a save:
// every member of the list and of each child in it is given null or a value of another kind, or is
// taken out; every object gains a member that this version does not know; every entry of the list
// is given null or a value of another kind, or is listed twice or taken out; the list is emptied,
// and a new family's takes its place; and the list gains an entry of a later shape; and every text
// in it is given bytes that are not UTF-8, or an escape of half a pair of UTF-16 units. Each is put
// in the preferences, in their spare, or in both, and the family starts the game. The whole walk is
// long, and is in the label `walk`; the endurance tests take a sample.

namespace {

/// One thing done to the stored list.
struct Turn {
    /// Where, as a JSON pointer.
    std::string path;
    std::string change;
    std::function<void(Json& list)> apply;
    /// Whether it is something that a later version may write, which is kept and no damage.
    bool isLater = false;
    /// Whether the list still names every child, and only its current child is none of them.
    bool isCurrentUnlisted = false;
    /// What the file of preferences holds in place of `spoilt`, which `apply` puts in a text: bytes
    /// that no JSON value can hold.
    std::string spoiltWith{};
};

/// Stands in a text for what a file cannot be given through a JSON value.
constexpr std::string_view spoilt = "<spoilt>";

void AddTurns(const Json& value, const std::string& path, std::vector<Turn>& turns) {
    const auto set = [&](std::string change, Json to) {
        turns.push_back({path, std::move(change),
                         [at = Json::json_pointer(path), to](Json& list) { list[at] = to; }});
    };
    if (path.empty()) {
        set("a new family's", {{"profiles", Json::array()}, {"current", ""}, {"capacity", 0}});
    } else {
        set("null", nullptr);
        set("of another kind", AnotherKind(value));
    }
    if (value.is_object()) {
        turns.push_back({path, "a member it lacks",
                         [at = Json::json_pointer(path)](Json& list) { list[at]["later"] = 1; },
                         true});
        for (const auto& [key, member] : value.items()) {
            const std::string below = path + '/' + nlohmann::detail::escape(key);
            turns.push_back({below, "absent", [at = Json::json_pointer(path), key](Json& list) {
                                 list[at].erase(key);
                             }});
            AddTurns(member, below, turns);
        }
    } else if (value.is_array() && !value.empty()) {
        set("emptied", Json::array());
        for (std::size_t i = 0; i < value.size(); i++) {
            const std::string below = path + '/' + std::to_string(i);
            turns.push_back({below, "repeated", [at = Json::json_pointer(path), i](Json& list) {
                                 Json& entries = list[at];
                                 entries.insert(entries.begin() + i + 1, entries[i]);
                             }});
            turns.push_back({below, "taken out", [at = Json::json_pointer(path), i](Json& list) {
                                 list[at].erase(i);
                             }});
            AddTurns(value[i], below, turns);
        }
        turns.push_back({path, "an entry of a later shape",
                         [at = Json::json_pointer(path)](Json& list) {
                             list[at].push_back({{"laterShape", {1}}});
                         },
                         true});
    }
}

/// The list's children as they are, and a current child whom it does not name: an id of nobody,
/// the default child's, one like a child's but for a space, and one far longer than any.
void AddUnlistedCurrentTurns(std::vector<Turn>& turns) {
    const std::pair<std::string, std::string> ids[]{
        {"\"7\"", "7"},   {"\"auto\"", "auto"}, {"\"-1\"", "-1"},
        {"\" 2\"", " 2"}, {"\"2 \"", "2 "},     {"100,000 characters", std::string(100'000, '2')},
    };
    for (const auto& [named, id] : ids) {
        turns.push_back({"/current", "given " + named, [id](Json& list) { list["current"] = id; },
                         false, true});
    }
}

/// Every text of the list, each of its children's included, given within it what is no text: bytes
/// that are not UTF-8 in each way that they can fail to be, and an escape of half a pair of UTF-16
/// units. These are as the file of preferences holds them, where the list is a text itself.
void AddSpoiltTextTurns(const Json& value, const std::string& path, std::vector<Turn>& turns) {
    const std::pair<std::string, std::string> spoils[]{
        {"a byte 0xff", "\xff"},
        {"a lone continuation byte", "\x80"},
        {"an overlong form", "\xc0\xaf"},
        {"a truncated sequence", "\xe2\x82"},
        {"an encoded surrogate", "\xed\xa0\x80"},
        // Within the list's own text, whose every backslash the file's text escapes.
        {"a lone surrogate escape", R"(\\ud800)"},
    };
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // After the first letter, as in A?da.
        const std::string given = text.substr(0, 1) + std::string(spoilt) + text.substr(1);
        for (const auto& [named, bytes] : spoils) {
            turns.push_back(
                {path, "given " + named,
                 [at = Json::json_pointer(path), given](Json& list) { list[at] = given; }, false,
                 false, bytes});
        }
    }
    if (value.is_structured()) {
        for (const auto& [key, member] : value.items()) {
            const std::string below =
                path + '/' + (value.is_array() ? key : nlohmann::detail::escape(key));
            AddSpoiltTextTurns(member, below, turns);
        }
    }
}

/// Which of the two files of the preferences the turn is put in.
enum class Where { Preferences, Spare, Both };

/// The walk is in so many cases, each of which takes every this many of its turns; and a sample
/// in these.
constexpr int wholeWalkCases = 16;
constexpr int sampleCases = 2;
constexpr int sampleTurnsEach = 4;
constexpr int sampleUnlistedDrawn = 2;
constexpr int sampleSpoiltDrawn = 1;

struct Case {
    const Turn* turn;
    Where where;

    /// A list that names fewer children than have saves here was once taken as it was, and written
    /// over a spare that named them all; and so was one whose texts were not UTF-8.
    bool IsOnceHarmful() const {
        constexpr std::tuple<std::string_view, std::string_view, Where> onceHarmful[]{
            {"", "a new family's", Where::Preferences},
            {"/profiles/2", "taken out", Where::Both},
            {"/current", "given \"7\"", Where::Preferences},
            {"/current", "given \"auto\"", Where::Both},
            {"/current", "given \"2 \"", Where::Both},
            {"/current", "given 100,000 characters", Where::Preferences},
            // A text that is not UTF-8 was read with U+FFFD in its place, as one that the game
            // wrote: a name, or an id of nobody's, listed beside the child whose id it was.
            {"/profiles/0/nickname", "given a byte 0xff", Where::Preferences},
            {"/profiles/0/id", "given an overlong form", Where::Preferences},
            {"/profiles/2/id", "given a truncated sequence", Where::Both},
        };
        return std::ranges::find(onceHarmful, std::tuple{std::string_view(turn->path),
                                                         std::string_view(turn->change), where}) !=
               std::end(onceHarmful);
    }

    std::string Describe() const {
        constexpr const char* places[]{"in the preferences", "in their spare", "in both"};
        return fmt::format("{} {} {}", turn->path, turn->change, places[static_cast<int>(where)]);
    }
};

class FamilyListWalk : public HouseholdTest, public testing::WithParamInterface<WalkShare> {
protected:
    static constexpr const char* listKey = "ZevrinFamilyProfiles";

    static Json ListIn(const Files::Path& preferences) {
        return ParseJson(ParseJson(Files::ReadBytes(preferences)).at(listKey).get<std::string>());
    }

    /// Who is listed, in order of id, and who is current: children found by their saves are listed
    /// in another order.
    static std::vector<std::string> Family(const Json& list) {
        std::vector<std::string> family;
        for (const Json& entry : list.at("profiles")) family.push_back(entry.dump());
        std::ranges::sort(family);
        family.push_back("current " + list.at("current").dump());
        return family;
    }

    static void PutList(const Files::Path& preferences, const Json& list,
                        const std::string& spoiltWith) {
        Json values = ParseJson(Files::ReadBytes(preferences));
        values[listKey] = WriteJson(list);
        const std::string text = WriteJson(values, {.indented = true});
        Files::Write(preferences,
                     spoiltWith.empty() ? text : Strings::Replace(text, spoilt, spoiltWith));
    }

    /// Three children, and the last one plays two missions.
    void MakeListByPlay() {
        RaiseChildren(Language::US_English, 12);
        StartApp();
        Launch();
        ReachMapTappingMessages();
        Robot robot(*this);
        ASSERT_TRUE(robot.PlayMissions(2)) << robot.Describe();
        children.back().earned = Earnings::Of(*SaveManager::currentProfile());
        KeepData();
    }

    std::vector<Case> CasesOfThisShare(const std::vector<Turn>& turns) const {
        std::vector<Case> all;
        for (const Turn& turn : turns) {
            for (const Where where : {Where::Preferences, Where::Spare, Where::Both})
                all.push_back({&turn, where});
        }
        // The current children whom the list does not name, and the texts that are spoilt, are
        // drawn apart, so that the draw of the others stays as it was.
        std::vector<std::size_t> chosen;
        std::vector<std::size_t> unlisted;
        std::vector<std::size_t> spoiltText;
        for (std::size_t i = 0; i < all.size(); i++) {
            const Turn& turn = *all[i].turn;
            (turn.isCurrentUnlisted    ? unlisted
             : turn.spoiltWith.empty() ? chosen
                                       : spoiltText)
                .push_back(i);
        }
        int cases = wholeWalkCases;
        if (GetParam().sample) {
            // Those that once did harm, and then a draw of the others.
            const auto draw = [&](std::vector<std::size_t>& from, std::int64_t seed, int count) {
                RandomGenerator(seed).Shuffle(from);
                const auto harmful = std::ranges::stable_partition(
                    from, [&](std::size_t i) { return all[i].IsOnceHarmful(); });
                from.resize(harmful.begin() - from.begin() + count);
            };
            draw(chosen, 53, sampleCases * sampleTurnsEach);
            draw(unlisted, 63, sampleUnlistedDrawn);
            draw(spoiltText, 73, sampleSpoiltDrawn);
            cases = sampleCases;
        }
        chosen.insert(chosen.end(), unlisted.begin(), unlisted.end());
        chosen.insert(chosen.end(), spoiltText.begin(), spoiltText.end());
        std::vector<Case> mine;
        for (std::size_t i = GetParam().index; i < chosen.size(); i += cases)
            mine.push_back(all[chosen[i]]);
        return mine;
    }

    void Walk(const Case& walked, const Json& sound) {
        SCOPED_TRACE(walked.Describe());
        RestoreData();
        StartApp();
        const Child& child = children.back();
        const auto others = OthersFiles();
        Json harmed = sound;
        walked.turn->apply(harmed);
        const Files::Path main = Folders::platform() / "preferences.json";
        const Files::Path spare = Folders::platform() / "preferences.spare.json";
        const std::string& spoiltWith = walked.turn->spoiltWith;
        if (walked.where != Where::Spare) PutList(main, harmed, spoiltWith);
        if (walked.where != Where::Preferences) PutList(spare, harmed, spoiltWith);

        StartApp();
        Launch();
        // The spare, which holds the children, is never written over with what was refused.
        if (walked.where == Where::Preferences && !walked.turn->isLater &&
            !walked.turn->isCurrentUnlisted)
            EXPECT_EQ(ListIn(spare), sound) << "The spare as the game starts";
        const int messages = ReachMapTappingMessages();
        // Only where neither file holds the children are they found by their saves, and then the
        // parent hears of it.
        const bool isFoundBySaves =
            !walked.turn->isLater && !walked.turn->isCurrentUnlisted && walked.where == Where::Both;
        EXPECT_EQ(messages, isFoundBySaves ? 1 : 0);
        ASSERT_TRUE(SaveManager::ProfileLoaded());
        EXPECT_EQ(SaveManager::currentProfile()->fileId, child.id);
        Robot robot(*this);
        EXPECT_TRUE(robot.PlayMissions(2)) << robot.Describe();
        EXPECT_FALSE(Earnings::Of(*SaveManager::currentProfile()).IsBehind(child.earned));
        for (const auto& kept :
             {Profile::GetSaveFilePath(child.id), Profile::GetLastGoodCopyPath(child.id)}) {
            const auto save = SaveManager::ReadProfileFromBytes(Files::ReadBytes(kept));
            ASSERT_TRUE(save) << kept.filename();
            EXPECT_FALSE(Earnings::Of(*save).IsBehind(child.earned)) << kept.filename();
            EXPECT_THAT(NegativeCounts(ParseJson(Files::ReadBytes(kept))), testing::IsEmpty())
                << kept.filename();
        }
        EXPECT_EQ(OthersFiles(), others) << "Another child's file changed";
        // What a later version wrote is written again as it was read.
        const bool isKept = walked.turn->isLater && walked.where != Where::Spare;
        ASSERT_TRUE(Preferences::Save());
        for (const auto& file : {main, spare}) {
            const Json stored = ListIn(file);
            if (isKept) EXPECT_EQ(stored, harmed) << file.filename();
            if (!walked.turn->isLater) EXPECT_EQ(Family(stored), Family(sound)) << file.filename();
        }
        ExpectEachListedOnce();
    }
};

TEST_P(FamilyListWalk, EveryPartOfTheListIsReadByItsKindAndEachChildStaysListedOnce) {
    TolerateErrors();
    MakeListByPlay();
    const Json sound =
        ListIn(temporaryFolder() / "kept" / "files" / "platform" / "preferences.json");
    ASSERT_EQ(sound.at("profiles").size(), 3u);
    std::vector<Turn> turns;
    AddTurns(sound, "", turns);
    AddUnlistedCurrentTurns(turns);
    AddSpoiltTextTurns(sound, "", turns);
    const auto mine = CasesOfThisShare(turns);
    int held = 0;
    for (const Case& walked : mine) {
        const int failuresBefore = FailuresSoFar();
        // A case that cannot reach the map fails alone, and the walk goes on.
        try {
            Walk(walked, sound);
        } catch (const Error& error) {
            ADD_FAILURE() << walked.Describe() << ": " << error.what();
        }
        held += FailuresSoFar() == failuresBefore;
        if (HasFatalFailure()) break;
    }
    RecordProperty("turns", std::to_string(turns.size()));
    RecordProperty("cases taken", std::to_string(mine.size()));
    RecordProperty("held", std::to_string(held));
    std::cout << fmt::format("Of {} turns in three places: {} cases taken here, {} held\n",
                             turns.size(), mine.size(), held);
}

INSTANTIATE_TEST_SUITE_P(Sample, FamilyListWalk, testing::ValuesIn(WalkShares(true, sampleCases)),
                         [](const auto& info) { return std::to_string(info.param.index); });
INSTANTIATE_TEST_SUITE_P(Whole, FamilyListWalk,
                         testing::ValuesIn(WalkShares(false, wholeWalkCases)),
                         [](const auto& info) { return std::to_string(info.param.index); });

}  // namespace
