/*
 * Stores values by key and reads them back after an app restart, as text and through several
 * serializers, checking how the list of keys stays in step with the values.
 */
#include "platform/storage/preferences.h"
#include "services/persistence/data_persistence.h"
#include "services/persistence/data_persistence_object_model.h"
#include "services/persistence/memory_data_storage.h"
#include "services/persistence/serializors.h"
#include "tests/harness/app_test.h"

namespace {

using namespace ORVO::Persistence;
using PersistenceTest = AppTest;

TEST_F(PersistenceTest, ValuesAndTheirKeysOutliveTheApp) {
    DataPersistence before("ZevrinFamily");
    // "a" is set twice but must enter the key list once, so the list later reads a+b+c.
    for (const char* key : {"a", "b", "a"}) before.SetString(key, std::string("of ") + key);
    StartApp();

    DataPersistence after("ZevrinFamily");
    EXPECT_EQ(after.GetString("b", "none"), "of b");
    EXPECT_EQ(after.GetString("c", "none"), "none");
    after.SetString("c", "");
    EXPECT_EQ(Preferences::GetString("ZevrinFamilyKEYS_DATA"), "a+b+c");

    DataPersistence2().SetString("other", "1");
    EXPECT_EQ(Preferences::GetString("KEYS_DATA"), "other");
    // DeleteAll reaches past its own prefix: the entries of DataPersistence2 go too, and just this
    // object's key list remains.
    after.DeleteAll();
    EXPECT_THAT(Preferences::Keys(), testing::ElementsAre("ZevrinFamilyKEYS_DATA"));
}

TEST(MemoryDataStorage, GivesAnyValueAsText) {
    MemoryDataStorage storage;
    storage.Set("number", 42);
    // A stored null counts as present, yet reading it as text gives the fallback.
    storage.Set("null", nullptr);
    EXPECT_EQ(storage.GetString("number", "none"), "42");
    EXPECT_EQ(storage.GetString("null", "none"), "none");
    EXPECT_TRUE(storage.HasKey("null"));
}

TEST(DataPersistenceObjectModel, KeepsItsPairsThroughEverySerializor) {
    // The third key has no value and is dropped, while 1 and "x" keep their types through both
    // formats.
    auto model = JsonSerializor().Deserialize<DataPersistenceObjectModel>(
        R"({"dataKeys": ["a", "b", "surplus"], "dataValues": [1, "x"]})");
    model =
        BsonSerializor().Deserialize<DataPersistenceObjectModel>(BsonSerializor().Serialize(model));
    EXPECT_EQ(JsonUtilitySerializor().Serialize(model),
              R"({"dataKeys":["a","b"],"dataValues":[1,"x"]})");

    model =
        ReadJson<DataPersistenceObjectModel>(R"({"dataKeys": ["a", "a"], "dataValues": [1, 2]})");
    // Duplicate keys pass the reading and are refused once GetData is asked for the pairs.
    EXPECT_THROW(model.GetData(), ArgumentError);
}

}  // namespace
