#include "family/profiles/system/profile_manager_storer.h"
#include "platform/storage/json.h"
#include "services/persistence/memory_data_storage.h"
#include "tests/harness/app_test.h"

using Zevrin::Profiles::ProfileManager;
using ZevrinFamily::Profiles::ProfileManagerStorer;

namespace {

constexpr const char* key = "Profiles";

/// A family of two as it is stored, with `entries` in place of its list of children.
std::string ListWith(const std::string& entries) {
    return R"({"profiles":[)" + entries + R"(],"current":"8","capacity":0})";
}

const std::string ada = R"({"id":"7","nickname":"Ada","data":[]})";
const std::string bo = R"({"id":"8","nickname":"Bo","data":[]})";

/// A store whose spare copy holds another text.
class StoreWithSpare final : public ORVO::Persistence::IDataStorage {
public:
    ORVO::Persistence::MemoryDataStorage values;
    std::optional<std::string> spare;

    void SetString(const std::string& k, const std::string& value) override {
        values.SetString(k, value);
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
        R"({"profiles":[],"current":null,"capacity":0})",
        R"({"profiles":[],"current":8,"capacity":0})",
        R"({"profiles":[],"current":"8"})",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        StoreWithSpare store;
        store.SetString(key, text);
        EXPECT_FALSE(ProfileManagerStorer::Read(store, key));
        // The spare copy, which holds the children, is taken instead.
        store.spare = ListWith(ada + "," + bo);
        const auto fromSpare = ProfileManagerStorer::Read(store, key);
        ASSERT_TRUE(fromSpare);
        EXPECT_EQ(fromSpare->profiles.size(), 2u);
    }
    ExpectError("cannot be read");
}

TEST_F(StoredList, WhatALaterVersionAddedIsKeptButNeverTakenForAChild) {
    const std::string text = R"({"profiles":[{"id":"7","nickname":"Ada","data":[],"age":[5]},)" +
                             bo + R"(,{"laterShape":[1]}],"current":"8","capacity":0,"mode":1})";
    const auto store = std::make_shared<ORVO::Persistence::MemoryDataStorage>();
    store->SetString(key, text);
    const auto manager = std::make_shared<ProfileManager>(4);
    const auto storer = std::make_shared<ProfileManagerStorer>(key, manager, store);

    storer->Initialize();
    ASSERT_EQ(manager->count(), 2);
    EXPECT_EQ(manager->current()->nickname, "Bo");
    manager->Remove(manager->Get("8"));

    EXPECT_EQ(store->GetString(key, ""),
              R"({"profiles":[{"id":"7","nickname":"Ada","data":[],"age":[5]},{"laterShape":[1]}],)"
              R"("current":"8","capacity":0,"mode":1})");

    // Once all data is cleared, nothing of the old list is written again.
    store->DeleteAll();
    manager->Remove(manager->Get("7"));
    const std::string cleared = store->GetString(key, "");
    EXPECT_THAT(cleared, testing::Not(testing::HasSubstr("laterShape")));
    EXPECT_THAT(cleared, testing::Not(testing::HasSubstr("mode")));
    storer->Dispose();
}

}  // namespace
