#include "game/diagnostics/debug_missions/mission_helper.h"
#include "game/flow/missions/mission_manager.h"
#include "game/flow/scene_identifier.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/scene_furniture.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/time/time_manager_singleton.h"
#include "tests/game/foundation/foundation_test.h"

using namespace Tamrion::Helpers;
using namespace Tumo::SceneManagement;
using testing::ElementsAre;

namespace {

class SceneLoading : public FoundationTest {
protected:
    static float Cutoff() {
        return TransitionManager::instance->Get<Graphic>()->material.floats.at("_Cutoff");
    }
    static std::string SceneName() { return SceneManager::GetActiveScene().name(); }

    void OpenCurtainedScene() {
        OpenScene(BuildSceneBasics);
        RunFor(3);
    }
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::realTime();
        EXPECT_TRUE(RunUntil(condition));
        return Time::realTime() - start;
    }
};

TEST_F(SceneLoading, TheCurtainHidesTheChangeAndOpensOnItsOwn) {
    StandIn(SceneId::ZadeHouse, "Next", BuildSceneBasics);
    OpenCurtainedScene();
    std::vector<ActorIndex> entered;
    EventHelper::onHouseEntered.Subscribe(AppLifetime(),
                                          [&](ActorIndex owner) { entered.push_back(owner); });

    SceneManager::LoadScene(SceneId::ZadeHouse, true);
    EXPECT_NEAR(SecondsUntil([] { return Cutoff() <= 0; }), 1, 0.05);
    EXPECT_NE(SceneName(), "Next");
    EXPECT_TRUE(entered.empty());
    RunFrames(2);
    EXPECT_EQ(SceneName(), "Next");
    EXPECT_THAT(entered, ElementsAre(ActorIndex::zade));

    const auto isOpen = [] { return !TransitionManager::instance->Get<Graphic>()->isEnabled(); };
    EXPECT_NEAR(SecondsUntil([] { return Cutoff() > -1; }), 0.5, 0.05);
    EXPECT_NEAR(SecondsUntil(isOpen), 2.25, 0.05);
}

TEST_F(SceneLoading, WithoutACurtainTheChangeIsMadeAtOnce) {
    StandIn(SceneId::Map, "Next");
    OpenScene([] {});
    SceneManager::LoadScene(SceneId::Map, true);
    RunFrames(2);
    EXPECT_EQ(SceneName(), "Next");
}

TEST_F(SceneLoading, ALoadSurvivesBeingAskedForAtAnyMomentOfTheOpening) {
    StandIn(SceneId::Map, "Next");
    for (int frames : {0, 28, 29, 30, 31, 100}) {
        OpenScene(BuildSceneBasics);
        RunFrames(frames);
        CallAfter(AppLifetime(), 0, [] { SceneManager::LoadScene(SceneId::Map, true); });
        EXPECT_TRUE(RunUntil([] { return SceneName() == "Next"; }, 2)) << frames;
    }
}

TEST_F(SceneLoading, EachChildGetsTheBookOfTheirLanguage) {
    StandIn(900, "NorwegianBook");
    StandIn(901, "US_EnglishBook");
    for (Language language : {Language::Norwegian, Language::US_English}) {
        PlayAs(language);
        SceneManager::LoadScene(SceneId::Book, false);
        RunFrames();
        EXPECT_EQ(SceneName(), EnumName(language) + "Book");
    }
    EXPECT_FALSE(SceneManager::GetScene(SceneId::Book).IsValid());
}

TEST_F(SceneLoading, ScenesAreToldApartByNameAndContent) {
    using Kind = SceneIdentifier::Scene;
    const std::pair<const char*, Kind> cases[] = {
        {"ZevrinBook", Kind::ZevrinFamilyScene}, {"MainMenu_Book", Kind::Book},
        {"MainMenu_Cage", Kind::CageScene},      {"Achievement Table", Kind::AchievementTable},
        {"BootScene", Kind::BootScene},          {"Brook", Kind::Game}};
    for (const auto& [name, kind] : cases) {
        StandIn(900, name);
        OpenScene(name);
        EXPECT_EQ(SceneIdentifier::current(), kind) << name;
    }
}

TEST_F(SceneLoading, PlayTimeIsCountedOnceAcrossScenesAndWhilePaused) {
    PlayAs(Language::US_English);
    SaveManager::currentProfile()->SetPlayTime(90058);
    OpenScene(BuildSceneBasics);
    OpenScene(BuildSceneBasics);
    Time::SetTimeScale(0);
    RunFor(3.5);
    EXPECT_EQ(TimeManagerSingleton::GetTotalPlaytimeAsString(), "01:01:01");
}

TEST_F(SceneLoading, ADebugMissionStartsInTheLevelThatIsNamed) {
    StandIn(20, "Other");
    StandIn(900, "Brook");
    OpenCurtainedScene();
    ExpectError("Debug Missions Only!");
    MissionHelper::StartDebugMission(std::make_shared<Mission>(), "Brook");
    EXPECT_FALSE(TransitionManager::instance->IsActive());

    const auto mission = MissionHelper::StartDebugMission(
        MissionHelper::GetDebugMission(7, U'b', {"banana", "cat", "dog"}), "Brook");
    RunFor(1.2);
    EXPECT_EQ(SceneName(), "Brook");
    EXPECT_EQ(CurrentMission::Get(), mission);
    EXPECT_THAT(mission->vowels, ElementsAre("a", "a", "a", "o"));
    EXPECT_EQ(mission->keywordsGUID.size(), 3u);
    EXPECT_EQ(mission->debugSeed, 7);
}

}  // namespace
