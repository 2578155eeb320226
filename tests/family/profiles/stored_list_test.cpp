/*
 * Checks how a stored list of children is read, mended and written back. Most tests put text into
 * a fake store and its spare copy, call Initialize on a ProfileManagerStorer, and then compare the
 * manager's children and current id with what is expected, along with what the store now holds.
 * Children with a save whom neither text names come from a second fake, which gives them nicknames
 * such as "saved 7" so that their origin shows. The first two tests call Read alone, which takes
 * the spare where the stored text is absent or damaged.
 */
#include "family/profiles/system/profile_manager_storer.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "services/persistence/memory_data_storage.h"
#include "tests/harness/app_test.h"

using Zevrin::Profiles::Profile;
using Zevrin::Profiles::ProfileManager;
using Zevrin::Profiles::ProfileManagerState;
using ZevrinFamily::Profiles::ProfileManagerStorer;

namespace {

constexpr const char* key = "Profiles";

std::string List(const std::string& entries, const std::string& current) {
    return R"({"profiles":[)" + entries + R"(],"current":")" + current + R"(","capacity":0})";
}

/// A family of two as it is stored, with `entries` in place of its list of children.
std::string ListWith(const std::string& entries) {
    return List(entries, "8");
}

const std::string ada = R"({"id":"7","nickname":"Ada","data":[]})";
const std::string bo = R"({"id":"8","nickname":"Bo","data":[]})";
const std::string cy = R"({"id":"9","nickname":"Cy","data":[]})";

/// As a new family stores it.
const std::string newFamilys = List("", "");
const std::string threeChildren = List(ada + "," + bo + "," + cy, "9");

/// Ada, Bo and Cy have saves on the device, unless `ids` says otherwise, and the default child may
/// have one too. Those listed again by their saves are named for them, and Cy's save was written
/// last, then Ada's.
class SavedChildren final : public ZevrinFamily::Profiles::ISavedChildren {
public:
    std::vector<std::string> ids{"7", "8", "9"};
    bool defaultChildHasSave = false;
    std::vector<std::string> listedAgain;
    /// How many the parent was told of, and whether a list was stored.
    std::vector<std::pair<std::size_t, bool>> told;

    std::vector<std::string> Ids() override { return ids; }
    bool DefaultChildHasSave() override { return defaultChildHasSave; }
    // Only the ids matter here; the other two arguments are ignored. Each id asked for gets a
    // profile, even one without a save, and is noted in listedAgain in the order asked.
    std::vector<std::shared_ptr<Profile>> Find(const std::vector<std::string>& ids,
                                               const std::vector<std::string>&, bool) override {
        std::vector<std::shared_ptr<Profile>> found;
        for (const std::string& id : ids) {
            found.push_back(std::make_shared<Profile>(id, "saved " + id));
            listedAgain.push_back(id);
        }
        return found;
    }
    // Walks the children from the latest save to the oldest and returns the first who is both
    // asked about and has a save: for 7 and 8 that is 7, and with no match the empty text. The
    // parameter hides the member of the same name, hence this->ids.
    std::string WrittenLast(const std::vector<std::string>& ids) override {
        for (const char* id : {"9", "7", "8"}) {
            if (std::ranges::count(ids, id) > 0 && std::ranges::count(this->ids, id) > 0) return id;
        }
        return "";
    }
    void TellListedAgain(std::size_t count, bool listWasStored) override {
        told.emplace_back(count, listWasStored);
    }
};

/// A store whose spare copy holds another text.
class StoreWithSpare final : public ORVO::Persistence::IDataStorage {
public:
    ORVO::Persistence::MemoryDataStorage values;
    std::optional<std::string> spare;
    /// Each text set, in order.
    std::vector<std::string> written;

    // The storer writes through here and so leaves a trace in `written`. Tests fill `values`
    // directly when their starting text must not appear there.
    void SetString(const std::string& k, const std::string& value) override {
        values.SetString(k, value);
        written.push_back(value);
    }
    std::string GetString(const std::string& k, const std::string& fallback) const override {
        return values.GetString(k, fallback);
    }
    bool HasKey(const std::string& k) const override { return values.HasKey(k); }
    void DeleteAll() override { values.DeleteAll(); }
    std::optional<std::string> GetSpareString(const std::string&) const override { return spare; }
};

using StoredList = AppTest;

TEST_F(StoredList, AnythingButAChildInTheListIsDamage) {
    // Each text breaks one rule: an entry that is no object, a child listed twice, an empty id, or
    // a key that is missing, null, of the wrong type or written twice. In the last one, a reader
    // that kept the later id would see a sound child 8, who is also the current one, so only a
    // check for repeated keys finds the damage.
    const std::string damaged[]{
        ListWith(ada + ",null," + bo),
        ListWith(ada + ",7," + bo),
        ListWith(ada + "," + bo + "," + ada),
        ListWith(R"({"id":null,"nickname":"Ada","data":[]},)" + bo),
        ListWith(R"({"nickname":"Ada","data":[]},)" + bo),
        ListWith(R"({"id":"","nickname":"Ada","data":[]},)" + bo),
        ListWith(R"({"id":7,"nickname":"Ada","data":[]},)" + bo),
        ListWith(R"({"id":"7","data":[]},)" + bo),
        ListWith(R"({"id":"7","nickname":null,"data":[]},)" + bo),
        ListWith(R"({"id":"7","nickname":"Ada","data":{}},)" + bo),
        ListWith(R"({"id":"7","nickname":"Ada"},)" + bo),
        R"({"profiles":null,"current":"8","capacity":0})",
        R"({"current":"8","capacity":0})",
        // Every version writes the current child, if only as the empty text.
        R"({"profiles":[)" + ada + "," + bo + R"(],"capacity":0})",
        R"({"profiles":[],"current":null,"capacity":0})",
        R"({"profiles":[],"current":8,"capacity":0})",
        R"({"profiles":[],"current":"8"})",
        // The game writes each key once: a later value would hide the children listed before it.
        R"({"profiles":[)" + ada + "," + bo + R"(],"profiles":[],"current":"8","capacity":0})",
        ListWith(R"({"id":"7","id":"8","nickname":"Ada","data":[]})"),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        StoreWithSpare store;
        store.SetString(key, text);
        // With no spare set yet, damage yields nothing at all rather than a list of those children
        // that could be read.
        EXPECT_FALSE(ProfileManagerStorer::Read(store, key));
        // The spare copy, which holds the children, is taken instead.
        store.spare = ListWith(ada + "," + bo);
        const auto fromSpare = ProfileManagerStorer::Read(store, key);
        ASSERT_TRUE(fromSpare);
        EXPECT_EQ(fromSpare->profiles.size(), 2u);
    }
    ExpectError("cannot be read");
}

TEST_F(StoredList, AListThatTheStoreHasLostIsTakenFromTheSpare) {
    StoreWithSpare store;
    EXPECT_FALSE(ProfileManagerStorer::Read(store, key)) << "A new family's store has none";
    // As where the spare is all that names the children, whose saves the list no longer leads to.
    store.spare = ListWith(ada + "," + bo);
    const auto fromSpare = ProfileManagerStorer::Read(store, key);
    ASSERT_TRUE(fromSpare);
    EXPECT_EQ(WriteJson(*fromSpare), ListWith(ada + "," + bo));
    store.spare = "?";
    // With neither text usable the result is none, not an empty list, which would look like a
    // family without children.
    EXPECT_FALSE(ProfileManagerStorer::Read(store, key));
    ExpectError("cannot be read");
}

TEST_F(StoredList, WhatALaterVersionAddedIsKeptButNeverTakenForAChild) {
    // Three things here are unknown to the reader: the key "age" in Ada's entry, the entry with
    // "laterShape" and the key "mode" at the top. That entry has none of a child's keys and is
    // passed over, while an entry that lacks just the id counts as damage in the first test.
    const std::string text = R"({"profiles":[{"id":"7","nickname":"Ada","data":[],"age":[5]},)" +
                             bo + R"(,{"laterShape":[1]}],"current":"8","capacity":0,"mode":1})";
    const auto store = std::make_shared<ORVO::Persistence::MemoryDataStorage>();
    store->SetString(key, text);
    const auto manager = std::make_shared<ProfileManager>(4);
    const auto storer = std::make_shared<ProfileManagerStorer>(key, manager, store);

    storer->Initialize();
    ASSERT_EQ(manager->count(), 2);
    EXPECT_EQ(manager->current()->nickname, "Bo");
    // No call asks for a write: the storer follows the manager's changes. Only Bo's entry goes,
    // and the unknown parts stay where they were. "current" still reads "8", since removing the
    // current child does not clear the id in the state.
    manager->Remove(manager->Get("8"));

    EXPECT_EQ(store->GetString(key, ""),
              R"({"profiles":[{"id":"7","nickname":"Ada","data":[],"age":[5]},{"laterShape":[1]}],)"
              R"("current":"8","capacity":0,"mode":1})");

    // Once all data is cleared, nothing of the old list is written again.
    store->DeleteAll();
    // This change makes the storer write again after the store was emptied. Had it held on to the
    // unknown parts from its first read, they would come back here.
    manager->Remove(manager->Get("7"));
    const std::string cleared = store->GetString(key, "");
    EXPECT_THAT(cleared, testing::Not(testing::HasSubstr("laterShape")));
    EXPECT_THAT(cleared, testing::Not(testing::HasSubstr("mode")));
    storer->Dispose();
}

struct LostChildren {
    const char* what;
    // No value means that the key is absent. That differs both from newFamilys, a readable list
    // without children, and from "?", which cannot be read.
    std::optional<std::string> stored;
    std::optional<std::string> spare;
    /// The nicknames listed, in order, and the current child's id.
    std::string listed;
    std::string current;
    /// The ids of those listed again by their saves.
    std::string listedAgain;
};

TEST_F(StoredList, AChildWithASaveWhomTheListLacksIsTakenFromTheSpareOrElseListedAgain) {
    // Children come from the stored list first, then from the spare, then from their saves. One
    // whom the spare names goes back to her place: Bo and Cy become Ada, Bo, Cy. One known by a
    // save alone goes to the end: Ada and Cy become Ada, Cy, saved 8. The current id holds if that
    // child ends up listed, as 9 does once Cy is found again. Where no text names one and children
    // had to be found, the save written last decides, which gives 9.
    const LostChildren cases[]{
        {"a new family's list, with the spare naming all", newFamilys, threeChildren, "Ada, Bo, Cy",
         "9", ""},
        {"a new family's list in both", newFamilys, newFamilys, "saved 7, saved 8, saved 9", "9",
         "7, 8, 9"},
        {"none in either", std::nullopt, std::nullopt, "saved 7, saved 8, saved 9", "9", "7, 8, 9"},
        {"one lacking Ada, whom the spare names, in her place", List(bo + "," + cy, "9"),
         threeChildren, "Ada, Bo, Cy", "9", ""},
        {"both lacking Bo", List(ada + "," + cy, "9"), List(ada + "," + cy, "9"),
         "Ada, Cy, saved 8", "9", "8"},
        {"one lacking Bo and the spare Cy", List(ada + "," + cy, "8"), List(ada + "," + bo, "9"),
         "Ada, Bo, Cy", "8", ""},
        {"both lacking the current child", List(ada + "," + bo, "9"), List(ada + "," + bo, "8"),
         "Ada, Bo, saved 9", "9", "9"},
        {"a damaged one, whose spare lacks Cy", "?", List(ada + "," + bo, "8"), "Ada, Bo, saved 9",
         "8", "9"},
        {"one that lacks nobody and has no current child, as it is",
         List(ada + "," + bo + "," + cy, ""), newFamilys, "Ada, Bo, Cy", "", ""},
    };
    for (const LostChildren& lost : cases) {
        SCOPED_TRACE(lost.what);
        const auto store = std::make_shared<StoreWithSpare>();
        // Written past SetString, so that `written` holds the storer's own texts alone.
        if (lost.stored) store->values.SetString(key, *lost.stored);
        store->spare = lost.spare;
        const auto saves = std::make_shared<SavedChildren>();
        const auto manager = std::make_shared<ProfileManager>(4);
        const auto storer = std::make_shared<ProfileManagerStorer>(key, manager, store, saves);

        storer->Initialize();
        std::vector<std::string> listed;
        for (const auto& child : manager->profiles()) listed.push_back(child->nickname);
        EXPECT_EQ(Strings::Join(listed, ", "), lost.listed);
        EXPECT_EQ(manager->GetState().current, lost.current);
        EXPECT_EQ(Strings::Join(saves->listedAgain, ", "), lost.listedAgain);
        // What the store holds, and so writes over its spare, names every child who has a save.
        store->written.push_back(store->GetString(key, ""));
        // Every text on the way counts, not just the last: a short list written first and
        // completed later would already have replaced a fuller spare.
        for (const std::string& text : store->written) {
            std::vector<std::string> ids;
            for (const auto& child : ReadJson<ProfileManagerState>(text).profiles)
                ids.push_back(child->id());
            EXPECT_THAT(ids, testing::UnorderedElementsAre("7", "8", "9")) << text;
        }
        storer->Dispose();
    }
    ExpectError("cannot be read");
}

struct WhoPlays {
    const char* what;
    std::optional<std::string> stored;
    std::optional<std::string> spare;
    bool defaultChildHasSave;
    /// The nicknames listed, in order, and the current child's id.
    std::string listed;
    std::string current;
    /// What the parent was told: how many were listed again, and whether a list was stored.
    std::vector<std::pair<std::size_t, bool>> told;
};

TEST_F(StoredList, TheChildWhoPlayedPlaysOnAndNoSaveFoundTakesTheDefaultChildsPlace) {
    const std::string all = ada + "," + bo + "," + cy;
    // Beside the default child's save, an empty list is believed, even if only the spare can be
    // read, so nobody is listed again and the parent is told nothing. With no readable text all
    // three come back by their saves, but the current id stays empty so that the default child
    // plays on; without that child's save it becomes 9. The flag in `told` is true for "?" as
    // well, since a text was there, though unreadable.
    std::vector<WhoPlays> cases{
        {"a new family's list beside the default child's save",
         newFamilys,
         newFamilys,
         true,
         "",
         "",
         {}},
        {"a damaged list whose spare is a new family's, beside it",
         "?",
         newFamilys,
         true,
         "",
         "",
         {}},
        {"no list at all beside it",
         std::nullopt,
         std::nullopt,
         true,
         "saved 7, saved 8, saved 9",
         "",
         {{3, false}}},
        {"a damaged list and spare beside it",
         "?",
         "?",
         true,
         "saved 7, saved 8, saved 9",
         "",
         {{3, true}}},
        {"no list at all",
         std::nullopt,
         std::nullopt,
         false,
         "saved 7, saved 8, saved 9",
         "9",
         {{3, false}}},
        {"both lacking Bo",
         List(ada + "," + cy, "9"),
         List(ada + "," + cy, "9"),
         false,
         "Ada, Cy, saved 8",
         "9",
         {{1, true}}},
        {"a list that names the spare's current child beside it",
         List(all, "8"),
         newFamilys,
         true,
         "Ada, Bo, Cy",
         "8",
         {}},
    };
    // A current child whom the list does not hold, in the preferences alone, in the spare alone
    // and in both.
    for (const std::string& unheld :
         std::vector<std::string>{"77", "auto", "-1", " 9", "9 ", std::string(100000, '9')}) {
        // The stored choice comes first and the spare's second, and an id that no listed child has
        // is passed over, so 8 wins here from either side. Ids must match as exact text: " 9" and
        // "9 " are not Cy, and 100000 nines fit no integer type.
        cases.push_back({"", List(all, unheld), List(all, "8"), false, "Ada, Bo, Cy", "8", {}});
        cases.push_back({"", List(all, "8"), List(all, unheld), false, "Ada, Bo, Cy", "8", {}});
        // Cy's save was written last.
        cases.push_back({"", List(all, unheld), List(all, unheld), false, "Ada, Bo, Cy", "9", {}});
        cases.push_back({"", "?", List(all, unheld), false, "Ada, Bo, Cy", "9", {}});
        // Beside the default child's save, the default child plays on.
        cases.push_back(
            {"", List(all, unheld), List(all, unheld), true, "Ada, Bo, Cy", unheld, {}});
    }
    for (const WhoPlays& plays : cases) {
        // Rows from the loop above have an empty label and show their two texts instead, cut to
        // 120 characters because one id is 100000 long.
        SCOPED_TRACE(*plays.what ? plays.what
                                 : plays.stored.value_or("").substr(0, 120) + " / " +
                                       plays.spare.value_or("").substr(0, 120));
        const auto store = std::make_shared<StoreWithSpare>();
        if (plays.stored) store->values.SetString(key, *plays.stored);
        store->spare = plays.spare;
        const auto saves = std::make_shared<SavedChildren>();
        saves->defaultChildHasSave = plays.defaultChildHasSave;
        const auto manager = std::make_shared<ProfileManager>(4);
        const auto storer = std::make_shared<ProfileManagerStorer>(key, manager, store, saves);

        storer->Initialize();
        std::vector<std::string> listed;
        for (const auto& child : manager->profiles()) listed.push_back(child->nickname);
        EXPECT_EQ(Strings::Join(listed, ", "), plays.listed);
        EXPECT_EQ(manager->GetState().current, plays.current);
        EXPECT_EQ(saves->told, plays.told);
        // What is stored is what plays at the next start.
        EXPECT_EQ(ReadJson<ProfileManagerState>(store->GetString(key, "")).current, plays.current);
        storer->Dispose();
    }
    ExpectError("cannot be read");
}

struct Unchosen {
    const char* what;
    std::string stored;
    std::string spare;
    std::vector<std::string> saved;
    bool defaultChildHasSave;
    std::string current;
};

TEST_F(StoredList, ALoneChildWithASaveWhomNobodyChosePlaysOnAndAFamilyThatChoseNobodyStaysSo) {
    const std::string adaAlone = List(ada, "");
    // A child whom nobody chose becomes current only if she is the only one listed, has a save,
    // and the default child has none. The first two rows meet this and give 7. Each later row
    // fails one condition and keeps the empty id: the default child has a save, Ada has none, or
    // she has a sibling.
    const Unchosen cases[]{
        // As a first child's hand-over that was cut short once left her.
        {"a lone child with a save", adaAlone, adaAlone, {"7"}, false, "7"},
        {"a lone child with a save, and a new family's spare",
         adaAlone,
         newFamilys,
         {"7"},
         false,
         "7"},
        {"a lone child beside the default child's save", adaAlone, adaAlone, {"7"}, true, ""},
        {"a lone child without a save", adaAlone, adaAlone, {}, false, ""},
        {"two children with saves",
         List(ada + "," + bo, ""),
         List(ada + "," + bo, ""),
         {"7", "8"},
         false,
         ""},
    };
    for (const Unchosen& unchosen : cases) {
        SCOPED_TRACE(unchosen.what);
        const auto store = std::make_shared<StoreWithSpare>();
        store->values.SetString(key, unchosen.stored);
        store->spare = unchosen.spare;
        const auto saves = std::make_shared<SavedChildren>();
        // Set before Initialize, which consults the saves. With the usual 7, 8 and 9 the unlisted
        // children would be listed again, and Ada would no longer be alone.
        saves->ids = unchosen.saved;
        saves->defaultChildHasSave = unchosen.defaultChildHasSave;
        const auto manager = std::make_shared<ProfileManager>(4);
        const auto storer = std::make_shared<ProfileManagerStorer>(key, manager, store, saves);

        storer->Initialize();
        EXPECT_EQ(manager->GetState().current, unchosen.current);
        EXPECT_EQ(ReadJson<ProfileManagerState>(store->GetString(key, "")).current,
                  unchosen.current);
        EXPECT_THAT(saves->told, testing::IsEmpty());
        storer->Dispose();
    }
}

}  // namespace
