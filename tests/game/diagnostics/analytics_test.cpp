/*
 * Raises game events, or plays levels that raise them, and checks what the analytics client
 * records. The fixture listens to the client and keeps the event names in order, along with the
 * latest properties for each name. User properties are not part of an event and are read from the
 * client itself. Totals come from the child's saved data, so tests fill in the profile before they
 * raise the event.
 */
#include "game/foundation/config/globals.h"
#include "game/foundation/event_helper.h"
#include "game/rewards/furniture/furniture.h"
#include "game/rewards/furniture/furniture_collection.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/curriculum/test_results.h"
#include "game/save/records/house_data.h"
#include "game/save/records/map_data.h"
#include "platform/net/http.h"
#include "services/analytics/analytics_client.h"
#include "tests/game/diagnostics/diagnostics_test.h"
#include "tests/harness/level_start.h"
#include "tests/harness/robot/robot.h"

namespace {

using Tamrion::Helpers::EventHelper;
using testing::ElementsAre;

class GameAnalytics : public DiagnosticsTest {
protected:
    GameAnalytics() {
        // The subscription is tied to the lifetime of the app, and the handler writes into this
        // fixture's members.
        client().onEvent.Subscribe(AppLifetime(), [this](const AnalyticsClient::Record& record) {
            names.push_back(record.name);
            sent[record.name] = record.properties;
        });
    }

    static AnalyticsClient& client() { return AnalyticsClient::instance(); }

    static std::string Describe(const AnalyticsProperties& properties) {
        std::string text;
        // Each pair is followed by a space, including the last, which is why the expected texts
        // end with one.
        for (const auto& [name, value] : properties) text += name + "=" + value.ToString() + " ";
        return text;
    }

    std::vector<std::string> names;
    // A repeated event overwrites the earlier one here, while names keeps both.
    std::map<std::string, AnalyticsProperties> sent;
};

TEST_F(GameAnalytics, WithoutASaveOnlyTheStartAndADownloadAreTold) {
    StartTools();  // A second listener must not double anything.
    // No child has been started, so these three events have no save to take totals from and must
    // leave no record.
    EventHelper::onBookEntered.Raise();
    EventHelper::onWordComplete.Raise("cat");
    EventHelper::onHouseEntered.Raise(ActorIndex::dora);
    EventHelper::onGameStarted.Raise(Language::Swedish);
    EventHelper::onAssetBundleDownloaded.Raise(Language::German, 3, 1.5f);
    EXPECT_THAT(names, ElementsAre("Game Started", "Downloaded Language Bundle"));
    EXPECT_EQ(Describe(sent[names[1]]), "language=German bundle_version=3 duration=1.5 ");
    EXPECT_EQ(Describe(client().userProperties()), "");
}

TEST_F(GameAnalytics, AFinishedLevelCountsItselfAndOneThatIsLeftDoesNot) {
    const auto child = StartChild(Language::US_English, {.stars = 10});
    // 3 + 2 + 1 gives the six completed levels that the level left early reports unchanged. The
    // finished one counts itself and reports seven.
    child->map.missionsCompletedInEachWorld = {3, 2, 1};
    StartLevel(*this, "Mossy Hollow", MissionWith({"dog"}));
    Tap("Back Button");
    RunFor(4);
    EXPECT_THAT(Describe(sent["Quit Level"]), testing::EndsWith("total_levels_completed=6 "));

    StartLevel(*this, "First Bite", MissionWith({"dog"}));
    ASSERT_TRUE(std::make_shared<Robot>(*this)->PlayMissions(1));
    EXPECT_THAT(
        Describe(sent["Complete Level"]),
        testing::AllOf(testing::StartsWith("name=First Bite isSpaceMission=False world=world1 "),
                       testing::EndsWith("total_levels_completed=7 ")));
    // Waits past a full batch period, so that anything queued for sending would have gone out by
    // now.
    RunFor(AnalyticsClient::batchSeconds + 1);
    EXPECT_EQ(Http::requestCount(), 0) << "As shipped nothing is sent";
}

TEST_F(GameAnalytics, LocksAreToldByTheirKind) {
    const auto solved = std::make_shared<SpinnerLockResult>("a", true, "sun", 2, 4, 3.5f);
    StartChild()->curriculum.AddTestResult(solved);
    // Drops the events from starting the child and storing the result, so that only the locks
    // raised below are compared.
    names.clear();
    EventHelper::onLockSolved.Raise(*solved);
    EventHelper::onLockQuit.Raise(WritingLockResult("b", false, "o"));
    // This kind of result has no event, hence two names from three raises.
    EventHelper::onLockQuit.Raise(BubbleResult("c", "on"));
    ASSERT_THAT(names, ElementsAre("Solved Spinner Lock", "Quit Writing Lock"));
    EXPECT_EQ(Describe(sent[names[0]]),
              "attempts=2 alternatives=4 solution=sun duration=3.5 total_levels_completed=0 ");
    EXPECT_EQ(Describe(sent[names[1]]), "solution=o duration=0 total_levels_completed=0 ");
    EXPECT_THAT(Describe(client().userProperties()),
                testing::HasSubstr("total_spinner_locks_solved=1"));
}

TEST_F(GameAnalytics, RewardsAreToldWithTheirTotals) {
    const auto child = StartChild();
    // The new piece is counted on top of these: 2 + 1 = 3 in this house and 2 + 3 + 1 = 6 in
    // total.
    child->houses.dora.boughtFurnitureCount = 2;
    child->houses.zivu.boughtFurnitureCount = 3;
    OpenScene("MapScene");
    RunFor(2);
    const auto storeroom = SceneObject::Create("Storeroom");
    // Switched off first, so the furniture is added to an object that is already inactive.
    storeroom->SetActive(false);
    EventHelper::onFurnitureReceived.Raise(
        ActorIndex::dora, storeroom->Add<Furniture>(FurnitureCollection::instance().items.front()));
    EXPECT_THAT(Describe(sent["Unlocked Furniture"]),
                testing::EndsWith("furniture_in_this_house=3 total_furniture_bought=6 "));

    EventHelper::onBookComplete.Raise();
    // The achievement may come some time after the event, so the test waits for it instead of
    // checking at once.
    EXPECT_TRUE(RunUntil([&] { return sent.contains("Unlocked Achievement"); }));
    EXPECT_TRUE(client().userProperties().Contains("total_achievements_completed"));
}

TEST_F(GameAnalytics, OutsideTheFamilyTheUserIsADigest) {
    StartChild(Language::US_English, {.fileId = "kim"});
    EXPECT_EQ(client().userId(), "kim");
    Globals::currentBuildVariation()->isZevrinFamilyVersion = false;
    // The profile is chosen again after the switch, and the same child now has 64 hex digits in
    // place of its file id. The exact text is compared because the id must stay the same from run
    // to run.
    ASSERT_TRUE(SaveManager::ChangeProfile("kim"));
    EXPECT_EQ(client().userId(),
              "a0b60d6f8208424bd16b7fde4ff91f70d93e8084807bf81124f3d92c80a4cd38");
}

}  // namespace
