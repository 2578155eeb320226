/*
 * Checks reading and writing JSON through records that list their members in a Describe method.
 * The same Describe serves both directions: JsonFields is handed each key with the member it
 * stands for, and WriteJson, ReadJson and ReadJsonInto walk that list. The records in the unnamed
 * namespace differ in what they hold and in whether they have a LaterMembers, which decides if a
 * strict reading accepts them. Most refusals are checked through Complaint, which turns a
 * FormatError into its message, so that the tests can compare the path to the value at fault.
 */
#include "platform/storage/json.h"

#include <chrono>
#include <cmath>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/calendar/date_time.h"

namespace {

// The gap between 0 and 3 shows that enumerators are written by number, not by position: Winter is
// written as 3.
enum class Season { Spring, Winter = 3 };

// Has no LaterMembers, so a strict reading of it throws InvalidOperationError, and keys it does
// not know are dropped in other readings.
struct Flower {
    std::optional<std::string> finder;
    int node = -1;

    void Describe(JsonFields& f) {
        f("finder", finder);
        f("node", node);
    }
};

struct Garden {
    std::string name;
    Season season = Season::Spring;
    std::int64_t ticks = 0;
    Vec3 position{};
    std::array<bool, 2> gates{true, false};
    std::vector<std::shared_ptr<Flower>> flowers;
    std::optional<std::vector<int>> visits;
    OrderedMap<char32_t, int> letters;
    // Differs from a Flower's own defaults (no finder, node -1), so a test can tell a favourite
    // that was left alone from one that was built anew.
    Flower favourite{"Dora", 4};
    DateTime planted;

    void Describe(JsonFields& f) {
        f("name", name);
        f("season", season);
        f("ticks", ticks);
        f("position", position);
        f("gates", gates);
        f("flowers", flowers);
        f("visits", visits);
        f("letters", letters);
        f("favourite", favourite);
        f("planted", planted);
        // Computed at each writing and never read back: a "count" in the text is skipped, even one
        // of the wrong type.
        f.WrittenOnly("count", [&] { return std::ssize(flowers); });
    }
};

struct Link {
    std::optional<std::string> text;
    std::shared_ptr<Flower> flower;
    void Describe(JsonFields& f) {
        f("text", text);
        f("flower", flower);
    }
};

// Holds its own type, so writing absent values as empty ones would go on without end: each empty
// Chain has an absent next to fill in.
struct Chain {
    std::shared_ptr<Chain> next;
    void Describe(JsonFields& f) { f("next", next); }
};

struct Plot {
    int size = 0;
    Flower flower;
    // Not listed in Describe, yet its entries are written after the listed members. Its name
    // reserves nothing: a key "later" in the text is an unknown key like others.
    LaterMembers later;
    void Describe(JsonFields& f) {
        f("size", size);
        f("flower", flower);
        f.WrittenOnly("area", [&] { return size * size; });
    }
};

/// As a save holds things.
struct Petal {
    int node = -1;
    LaterMembers later;
    void Describe(JsonFields& f) { f("node", node); }
};

// Every default differs from the value in WholeBed, so a test can tell a member that was read from
// one that kept what was made. Each kind of member has its own rule for null and absence in a
// strict reading.
struct Bed {
    int count = 2;
    bool open = true;
    std::string name = "bed";
    std::optional<int> visits = 3;
    Season season = Season::Winter;
    std::vector<int> sizes{4};
    std::vector<std::shared_ptr<Petal>> petals;
    // Unlike std::array, this can be read strictly, as it has room for items beyond its length.
    StoredArray<int, 2> rows{1, 2};
    OrderedMap<std::string, int> tags;
    Petal favourite;
    std::vector<std::string> older{"kept"};
    int newer = 5;
    std::vector<int> newest{6};
    LaterMembers later;
    void Describe(JsonFields& f) {
        f("count", count);
        f("open", open);
        f("name", name);
        f("visits", visits);
        f("season", season);
        f("sizes", sizes);
        f("petals", petals);
        f("rows", rows);
        f("tags", tags);
        f("favourite", favourite);
        // These three are excused from parts of the strict rules: older may be null but not
        // absent, newer absent but not null, and newest either. When excused, the member keeps its
        // default.
        f.OrNull("older", older);
        f.OrAbsent("newer", newer);
        f.OrNullOrAbsent("newest", newest);
    }
};

/// A bed as this program writes it, with a petal in its list and a tag in its map.
Json WholeBed() {
    // Holds every key of Bed, so a strict reading accepts it as it stands. Tests change one thing
    // in a copy, and the complaint can then come only from that change.
    return ParseJson(
        R"({"count":1,"open":false,"name":"b","visits":2,"season":0,"sizes":[7],)"
        R"("petals":[{"node":1},{"node":2}],"rows":[8,9],"tags":{"a":3},"favourite":{"node":4},)"
        R"("older":["o"],"newer":1,"newest":[1]})");
}

struct Choice {
    Season season = Season::Spring;
    void Describe(JsonFields& f) { f.ByName("season", season); }
};

// Gives the message of the FormatError that reading throws, or "none" if the text is read. Other
// exceptions pass through, so an InvalidOperationError has to be checked with EXPECT_THROW
// instead.
template <class T = Garden>
std::string Complaint(std::string_view text, JsonOptions options = {}) {
    try {
        ReadJson<T>(text, options);
        return "none";
    } catch (const FormatError& error) {
        return error.what();
    }
}

}  // namespace

TEST(Json, WritesMembersInOrderAndReadsThemBack) {
    // The ticks are above 2^53, where a double no longer holds every whole number, so a detour
    // through double would change them. The letters are out of alphabetical order to show that
    // insertion order is kept.
    const Garden garden{.name = "Blå \"hage\"\n",
                        .season = Season::Winter,
                        .ticks = 638162785891234567,
                        .position = {0.1f, 1, 1e20f},
                        .flowers = {std::make_shared<Flower>("", 2), nullptr},
                        .letters = {{U'ø', 2}, {U'a', 1}}};
    const std::string text = WriteJson(garden);
    // Floats are written with the shortest digits that give the same float, 0.1 rather than
    // 0.10000000149, and whole ones keep a ".0". An empty finder stays "" while an absent value
    // becomes null.
    EXPECT_EQ(text, R"({"name":"Blå \"hage\"\n","season":3,"ticks":638162785891234567,)"
                    R"("position":{"x":0.1,"y":1.0,"z":1.0e+20},"gates":[true,false],)"
                    R"("flowers":[{"finder":"","node":2},null],"visits":null,)"
                    R"("letters":{"ø":2,"a":1},"favourite":{"finder":"Dora","node":4},)"
                    R"("planted":"0001-01-01T00:00:00","count":2})");
    // The byte order mark in front is skipped. Comparing the second writing with the first covers
    // all members without needing equality for Garden.
    EXPECT_EQ(WriteJson(ReadJson<Garden>("\xEF\xBB\xBF" + text)), text);
}

TEST(Json, Indents) {
    EXPECT_EQ(WriteJson(ParseJson(R"({"a":[1,{}],"b":[]})"), {.indented = true}),
              "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": []\n}");
}

TEST(Json, MissingMembersKeepTheirValuesAndFoundOnesAreReplacedWhole) {
    // The text mixes a written-only key of the wrong type, unknown keys, a null for a string and
    // one gate too many; none of them is an error with default options.
    const auto garden = ReadJson<Garden>(R"({"count":"any","new":[1],"name":null,"visits":[],
        "gates":[false,true,true],"position":{"x":2,"magnitude":2},"favourite":{"finder":null}})");
    EXPECT_EQ(garden.visits, std::vector<int>());
    // The array holds two, so the third item is dropped.
    EXPECT_THAT(garden.gates, testing::ElementsAre(false, true));
    EXPECT_EQ(garden.position, Vec3(2, 0, 0));
    EXPECT_EQ(garden.favourite.finder, std::nullopt);
    // A favourite that is in the text starts from a new Flower, so node is -1. The next line
    // leaves favourite out, and the 4 from Garden stays.
    EXPECT_EQ(garden.favourite.node, -1);
    EXPECT_EQ(ReadJson<Garden>("{}").favourite.node, 4);
    // Blank text counts as an absent value where the type can be absent; for a plain Garden, empty
    // text is an error.
    EXPECT_FALSE(ReadJson<std::optional<Garden>>(" "));

    Flower flower{"Dora", 4};
    // Reads into an existing object, whose members stay unless the text names them. Case matters
    // by default, so "NODE" is unknown and node remains 4.
    ReadJsonInto(R"({"NODE":5})", flower);
    EXPECT_EQ(flower.node, 4);
    ReadJsonInto(R"({"NODE":5})", flower, {.ignoreCase = true});
    EXPECT_EQ(WriteJson(flower), R"({"finder":"Dora","node":5})");
}

TEST(Json, WritesWhatIsAbsentAsNullOrAsEmpty) {
    EXPECT_EQ(WriteJson(Link()), R"({"text":null,"flower":null})");
    // The absent flower is written as a default Flower, and the option reaches inside it: its
    // finder is "" too.
    EXPECT_EQ(WriteJson(Link(), {.absentAsEmpty = true}),
              R"({"text":"","flower":{"finder":"","node":-1}})");
}

TEST(Json, OddValuesNeverMakeAFileUnreadable) {
    // A byte that is not UTF-8, a number without an enumerator, and NaN and infinity, for which
    // JSON has no numbers, must all be written in a form that the reader takes back.
    const auto garden = ReadJson<Garden>(
        WriteJson(Garden{.name = "a\xFF", .season = Season(9), .position = {NAN, -INFINITY, 0}}));
    EXPECT_EQ(garden.name, "a\uFFFD");
    EXPECT_EQ(garden.season, Season(9));
    EXPECT_TRUE(std::isnan(garden.position.x));
    EXPECT_EQ(garden.position.y, -INFINITY);
}

TEST(Json, ErrorsSayWhere) {
    // The numbers are one past the limits: 2147483648 is 2^31 and 9223372036854775808 is 2^63. The
    // zero byte needs the explicit length 4, or the string would end at it. The last case has its
    // brackets inside a string, after an escaped quote, so they must not count as nesting.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"flowers":[{},{"node":"1"}]})", "flowers[1].node: expected a whole number"},
        {R"({"favourite":{"node":2147483648}})", "favourite.node: 2147483648 is out of range"},
        {R"({"ticks":9223372036854775808})", "out of range"},
        {R"({"ticks":1.5})", "ticks: expected a whole number"},
        {R"({"letters":{"ab":1}})", "letters.ab: expected a single character"},
        {R"({"planted":"then"})", "planted: expected a date"},
        {"{\n\"name\": }", "line 2, column 9"},
        {"", "expected an object"},
        {std::string("{}\0x", 4), "zero byte"},
        {std::string(100'000, '['), "nested too deeply"},
        {R"({"name":"\")" + std::string(100, '[') + "\"}", "none"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT(Complaint(text), testing::HasSubstr(complaint));
    }
    // The string is never closed, and the message must not quote what it holds.
    EXPECT_THAT(Complaint(R"({"name":"secret)"), testing::Not(testing::HasSubstr("secret")));
    EXPECT_EQ(Complaint(R"({"favourite":{"nod":1}})", {.rejectUnknown = true}),
              "favourite.nod: unknown key");
    EXPECT_THROW(WriteJson(Chain(), {.absentAsEmpty = true}), FormatError);
}

TEST(Json, AStrictReadingRefusesNullWhereverAValueBelongsButWhereOlderVersionsWroteIt) {
    // Each pair has the place to set to null, as a JSON pointer, and the same place as complaints
    // spell it: "/petals/1" becomes "petals[1]".
    const std::pair<std::string, std::string> cases[] = {
        {"/count", "count"},
        {"/open", "open"},
        {"/season", "season"},
        {"/sizes", "sizes"},
        {"/sizes/0", "sizes[0]"},
        {"/petals/1", "petals[1]"},
        {"/rows/1", "rows[1]"},
        {"/tags/a", "tags.a"},
        {"/favourite", "favourite"},
        {"/newer", "newer"},
        {"/favourite/node", "favourite.node"},
    };
    for (const auto& [pointer, where] : cases) {
        Json json = WholeBed();
        json[Json::json_pointer(pointer)] = nullptr;
        EXPECT_EQ(Complaint<Bed>(WriteJson(json), {.strict = true}),
                  where + ": null where a value belongs");
        // The same text with default options, which shows that strictness alone causes the
        // refusal.
        EXPECT_EQ(Complaint<Bed>(WriteJson(json)), "none")
            << "Not strictly, null keeps what was made";
    }
    // A text is written as null when it is absent, and these older versions wrote.
    Json json = WholeBed();
    // The four that may be null here: a string, an optional, and the two marked with OrNull and
    // OrNullOrAbsent. Only visits takes null as its value; the others keep their defaults.
    for (const char* member : {"name", "visits", "older", "newest"}) json[member] = nullptr;
    const auto bed = ReadJson<Bed>(WriteJson(json), {.strict = true});
    EXPECT_EQ(bed.name, "bed");
    EXPECT_EQ(bed.visits, std::nullopt);
    EXPECT_THAT(bed.older, testing::ElementsAre("kept"));
    EXPECT_THAT(bed.newest, testing::ElementsAre(6));
    EXPECT_EQ(bed.count, 1);
    // Digits in a string are not converted to a number.
    json["count"] = "1";
    EXPECT_THAT(Complaint<Bed>(WriteJson(json), {.strict = true}),
                testing::StartsWith("count: expected a whole number"));
}

// For a file that people write: there null says nothing, a text's included, but where it is a
// value.
TEST(Json, ARejectingReadingRefusesNullWhereItIsNoValueOfTheType) {
    // Harsher on strings than a strict reading, which lets "name" be null, but easier on absence:
    // these texts lack most members and only the null is refused.
    for (const char* text : {R"({"name":null})", R"({"count":null})", R"({"sizes":[null]})",
                             R"({"favourite":null})", R"({"tags":{"a":null}})"}) {
        EXPECT_THAT(Complaint<Bed>(text, {.rejectNull = true}),
                    testing::EndsWith(": null where a value belongs"))
            << text;
    }
    // Null is a value of an optional and of a shared pointer, so visits and the petal take it. A
    // strict reading would refuse the null petal. OrNull still excuses older.
    const auto bed =
        ReadJson<Bed>(R"({"visits":null,"petals":[null],"older":null})", {.rejectNull = true});
    EXPECT_EQ(bed.visits, std::nullopt);
    EXPECT_THAT(bed.petals, testing::ElementsAre(nullptr));
    EXPECT_THAT(bed.older, testing::ElementsAre("kept"));
}

TEST(Json, AStrictReadingRefusesWhatAnObjectLacksButWhatOlderVersionsDidNotWrite) {
    // Where the member is taken out, and where the complaint says that it belongs.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "count", "count"},
        {"", "open", "open"},
        {"", "name", "name"},
        {"", "visits", "visits"},
        {"", "season", "season"},
        {"", "sizes", "sizes"},
        {"", "petals", "petals"},
        {"", "rows", "rows"},
        {"", "tags", "tags"},
        {"", "favourite", "favourite"},
        {"", "older", "older"},
        {"/favourite", "node", "favourite.node"},
        {"/petals/1", "node", "petals[1].node"},
    };
    for (const auto& [object, member, where] : cases) {
        Json json = WholeBed();
        // An empty pointer means the whole document, so the first cases erase a key at the top.
        // Even visits, which may be null, must be present.
        json[Json::json_pointer(object)].erase(member);
        EXPECT_EQ(Complaint<Bed>(WriteJson(json), {.strict = true}),
                  where + ": absent where a value belongs");
        EXPECT_EQ(Complaint<Bed>(WriteJson(json)), "none")
            << "Not strictly, it keeps what was made";
    }
    Json json = WholeBed();
    json.erase("newer");
    json.erase("newest");
    const auto bed = ReadJson<Bed>(WriteJson(json), {.strict = true});
    EXPECT_EQ(bed.newer, 5);
    EXPECT_THAT(bed.newest, testing::ElementsAre(6));
    // Compared as Json, so a difference in any member shows without equality for Bed.
    EXPECT_EQ(ToJson(ReadJson<Bed>(WriteJson(WholeBed()), {.strict = true})), WholeBed())
        << "What is written is read back";
}

TEST(Json, AStrictReadingKeepsWhatEveryRecordDoesNotKnowOrThrows) {
    // Unknown keys are put at three depths: in the bed, in its favourite and in a petal of its
    // list. Each record keeps its own in its LaterMembers, so they return to the place they came
    // from.
    Json whole = WholeBed();
    whole["new"] = ParseJson(R"({"a":[1]})");
    whole["favourite"] = ParseJson(R"({"node":2,"petal":"x"})");
    whole["petals"] = ParseJson(R"([{"node":3,"more":null}])");
    const std::string text = WriteJson(whole);
    const auto bed = ReadJson<Bed>(text, {.strict = true});
    const Json written = ToJson(bed);
    EXPECT_EQ(written["new"], ParseJson(R"({"a":[1]})"));
    EXPECT_EQ(written["favourite"], ParseJson(R"({"node":2,"petal":"x"})"));
    EXPECT_EQ(written["petals"][0], ParseJson(R"({"node":3,"more":null})"));
    EXPECT_EQ(ToJson(ReadJson<Bed>(WriteJson(written), {.strict = true})), written);
    // A record that has nowhere to keep them is a mistake, whether or not this file has any.
    EXPECT_THROW(ReadJson<Flower>(R"({"finder":null,"node":1})", {.strict = true}),
                 InvalidOperationError);
    EXPECT_THROW(ReadJson<Vec3>(R"({"x":1})", {.strict = true}), InvalidOperationError);
    // The extra parentheses keep the macro from splitting its arguments at the comma in the
    // template's.
    EXPECT_THROW((ReadJson<std::array<int, 1>>("[1]", {.strict = true})), InvalidOperationError);
}

// Every version wrote it whole: shorter, it has lost what it held, and longer, it is a later
// version's.
TEST(Json, AStrictReadingRefusesAShorterArrayAndKeepsWhatALongerOneAdds) {
    for (const char* rows : {"[]", "[8]"}) {
        Json json = WholeBed();
        json["rows"] = ParseJson(rows);
        const std::string text = WriteJson(json);
        EXPECT_EQ(Complaint<Bed>(text, {.strict = true}),
                  fmt::format("rows: expected 2 items, found {}", json["rows"].size()));
        // The second item is missing from both texts, so it stays at Bed's default of 2.
        EXPECT_EQ(ReadJson<Bed>(text).rows[1], 2)
            << rows << ": not strictly, what it lacks keeps what was made";
    }

    Json json = WholeBed();
    // Items past the second need not be whole numbers: they are kept as they came. After rows[1]
    // becomes 7, the writing joins 8 and 7 with the kept 10 and object.
    json["rows"] = ParseJson(R"([8,9,10,{"a":"b"}])");
    auto bed = ReadJson<Bed>(WriteJson(json), {.strict = true});
    EXPECT_THAT(bed.rows, testing::ElementsAre(8, 9));
    bed.rows[1] = 7;
    EXPECT_EQ(ToJson(bed)["rows"], ParseJson(R"([8,7,10,{"a":"b"}])"));
    EXPECT_EQ(ToJson(ReadJson<Bed>(WriteJson(WholeBed()), {.strict = true}))["rows"],
              ParseJson("[8,9]"))
        << "Nothing is added to one of its length";
}

// A value that the last of a key's values would hide, or bytes that read as another letter than
// the file's, say nothing that a file that people write can mean.
TEST(Json, ARepeatedKeyAndMalformedTextAreRefusedWhereAsked) {
    const JsonOptions exact{.rejectRepeatedKeys = true, .rejectMalformedText = true};
    // In the second case the first node is also of the wrong type, yet the repetition is what is
    // reported. An equal value, as in tags, is no excuse. In the name case, nine characters come
    // before the bad byte, hence column 10.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"count":1,"count":2})", "count: given twice"},
        {R"({"favourite":{"node":"x","node":1}})", "favourite.node: given twice"},
        {R"({"petals":[{"node":1},{"node":2,"node":2}]})", "petals[1].node: given twice"},
        {R"({"tags":{"a":1,"b":2,"a":1}})", "tags.a: given twice"},
        {"{\"name\":\"\xff\xfe\"}", "line 1, column 10: syntax error"},
        {"{\"tags\":{\"a\xc3\":1}}", "ill-formed UTF-8"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT(Complaint<Bed>(text, exact), testing::HasSubstr(complaint)) << text;
        EXPECT_EQ(Complaint<Bed>(text), "none") << text << ": as other files have always been read";
    }
    // The options must not refuse a byte order mark or well-formed letters beyond ASCII.
    EXPECT_EQ(ReadJson<Bed>("\xEF\xBB\xBF"
                            R"({"name":"ø","tags":{"a":1},"favourite":{"node":1}})",
                            exact)
                  .name,
              "ø");
}

TEST(Json, LookingForRepeatedKeysTakesNoLongerAsAListOfObjectsGrows) {
    using Clock = std::chrono::steady_clock;
    // Builds a list in which each object has the same two keys, which is no repetition, as they
    // are in different objects. Replacing the last comma with the bracket closes the list.
    const auto secondsToRead = [](std::size_t objects, const JsonOptions& options) {
        std::string text = "[";
        for (std::size_t i = 0; i < objects; i++) text += R"({"solved": true, "attempts": 1},)";
        text.back() = ']';
        const auto begun = Clock::now();
        EXPECT_EQ(ParseJson(text, options).size(), objects);
        return std::chrono::duration<double>(Clock::now() - begun).count();
    };
    // Ten times as many objects take some ten times as long, not a hundred.
    const JsonOptions exact{.rejectRepeatedKeys = true};
    constexpr std::size_t few = 4'000;
    const double forFew = secondsToRead(few, exact);
    const double forMany = secondsToRead(10 * few, exact);
    // For ten times the objects, linear work takes about 10 times as long and quadratic about 100,
    // so 30 separates them with room for noise. The added 0.05 s keeps a tiny first measurement
    // from failing the test.
    EXPECT_LT(forMany, 30 * forFew + 0.05) << forFew << " s for " << few;
}

TEST(Json, ARecordWithLaterMembersKeepsWhatItDoesNotKnowForItsNextWriting) {
    // The area of 9 is neither used nor kept as unknown: 2 * 2 is written instead. The "petals" in
    // flower are lost, since Flower has nowhere to keep them, while "later" and "size2" follow the
    // listed members.
    const auto plot = ReadJson<Plot>(
        R"({"later":{"a":[1]},"size":2,"area":9,"flower":{"node":1,"petals":5},"size2":null})");
    EXPECT_EQ(WriteJson(plot), R"({"size":2,"flower":{"finder":null,"node":1},"area":4,)"
                               R"("later":{"a":[1]},"size2":null})");
    EXPECT_TRUE(ReadJson<Plot>(R"({"size":2})").later.empty());
    EXPECT_EQ(ReadJson<Plot>(WriteJson(plot)).later, plot.later);
    // Shows that the comparison above can fail: an empty LaterMembers is not equal to a filled
    // one.
    EXPECT_FALSE(ReadJson<Plot>("{}").later == plot.later);
}

TEST(Json, NamesEnumeratorsWhereAsked) {
    // Case is ignored in reading a name, and writing gives the enumerator's own spelling.
    EXPECT_EQ(WriteJson(ReadJson<Choice>(R"({"season":"winter"})")), R"({"season":"Winter"})");
    EXPECT_THAT(Complaint<Choice>(R"({"season":"Wet"})"), testing::StartsWith("season: \"Wet\""));
}

TEST(OrderedMap, KeepsItsOrderThroughChanges) {
    // Setting a key that exists keeps its place, so a stays ahead of b. Once removed, c loses its
    // place and its value: GetOrAdd puts it last, starting from 0, and it ends as 5, not 6.
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Set("a", 4);
    EXPECT_TRUE(map.Remove("c"));
    map.GetOrAdd("c") += 5;
    EXPECT_EQ(map.At("b"), 3);
    EXPECT_EQ(map.Find("d"), nullptr);
    EXPECT_EQ(WriteJson(map), R"({"a":4,"b":3,"c":5})");
}
