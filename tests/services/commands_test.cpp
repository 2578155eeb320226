/*
 * Executes commands in a running app to compare when their results finish with when the work
 * behind them does, and checks separately that a collection of shared pointers refuses a
 * duplicate.
 */
#include "services/commands/asset_collection.h"
#include "services/commands/debug_log_command.h"
#include "services/commands/load_scene_command.h"
#include "tests/harness/app_test.h"

namespace {

using namespace Quillnest::Commands;
using CommandsTest = AppTest;

TEST_F(CommandsTest, CancellingALoadEndsTheWaitButNotTheLoad) {
    LoadSceneCommandAsset command;
    command.sceneName = "Widgets";
    const CancellationSource source;
    // The token is cancelled before Execute sees it, so the wait must throw, yet the scene must
    // still become active afterwards.
    source.Cancel();
    EXPECT_THROW(Await(command.Execute(source.token())), OperationCancelled);
    EXPECT_TRUE(RunUntil([] { return Scenes::active()->name == "Widgets"; }));

    // The same command object runs again without a token, and the last progress value it reports
    // must be exactly 1.
    float progress = 0;
    Await(command.Execute({}, [&](float value) { progress = value; }));
    EXPECT_EQ(progress, 1);
}

TEST_F(CommandsTest, ALogCommandIsDoneAtOnce) {
    EXPECT_TRUE(DebugLogCommand("Hello", {}, LogKind::Warning).Execute().succeeded());
    EXPECT_EQ(log().back().text, "Hello");
    EXPECT_EQ(log().back().kind, LogKind::Warning);
}

TEST(AssetCollection, HoldsEachItemOnce) {
    struct Item {
        std::string name;
    };
    ORVO::Core::AssetCollection<Item> collection;
    const auto item = std::make_shared<Item>();
    collection.Add(item);
    EXPECT_THROW(collection.Add(item), ArgumentError);
    EXPECT_TRUE(collection.Remove(item));
    EXPECT_FALSE(collection.Remove(item));
}

}  // namespace
