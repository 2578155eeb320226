/*
 * Checks scene changes: the curtain that covers them, loads asked for at awkward moments, the
 * choice of book by language, telling scenes apart, play time and debug missions. Most tests
 * register small scenes with StandIn, open a starting scene, request a load and run frames until
 * the active scene's name changes. The curtain belongs to TransitionManager::instance, so only
 * scenes built with BuildSceneBasics can be asked about it.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "game/diagnostics/debug_missions/mission_helper.h"
#include "game/flow/missions/mission_manager.h"
#include "game/flow/scene_identifier.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/scene_furniture.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/foundation/time/time_manager_singleton.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_data.h"
#include "tests/game/foundation/foundation_test.h"

using namespace Tamrion::Helpers;
using namespace Tumo::SceneManagement;
using testing::ElementsAre;
using namespace std::chrono_literals;

namespace {

class SceneLoading : public FoundationTest {
protected:
    // Above 0 some of the scene shows; at 0 or below the curtain is shut. It rests at -1 or lower
    // before it starts to rise again, which is how the tests notice the opening.
    static float Cutoff() {
        return TransitionManager::instance->Get<Graphic>()->material.floats.at("_Cutoff");
    }
    static std::string SceneName() { return SceneManager::GetActiveScene().name(); }

    void OpenCurtainedScene() {
        OpenScene(BuildSceneBasics);
        // Outlasts the opening, which takes about 0.5 s of waiting and 2.25 s of movement, so the
        // curtain is idle when the test begins.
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
    // The owner follows from the ZadeHouse index, since the scene registered there is merely
    // called "Next".
    EXPECT_THAT(entered, ElementsAre(ActorIndex::zade));

    const auto isOpen = [] { return !TransitionManager::instance->Get<Graphic>()->isEnabled(); };
    EXPECT_NEAR(SecondsUntil([] { return Cutoff() > -1; }), 0.5, 0.05);
    EXPECT_NEAR(SecondsUntil(isOpen), 2.25, 0.05);
}

TEST_F(SceneLoading, TheCurtainStaysShutWhileWhatItHidesIsStillLoading) {
    // A slow device: the art takes longer to load than the curtain takes to begin to open.
    std::atomic<bool> loaded = false;
    const auto slowArt = Texture::Create(64, 64);
    slowArt->data().load = [&loaded](int halvings) {
        std::this_thread::sleep_for(2500ms);
        int width = 64, height = 64;
        auto pixels = Halve(std::vector<std::uint8_t>(4 * 64 * 64, 255), width, height, halvings);
        loaded = true;
        return pixels;
    };
    Screen::Resize(200, 200);
    OpenScene([&] {
        BuildSceneBasics();
        const auto eye = SceneObject::Create("Camera");
        eye->SetPosition({0, 0, -10});
        eye->Add<Camera>()->backgroundColor = Color::black;
        SceneObject::Create("Slow")->Add<SpriteRenderer>(Sprite::FromTexture(slowArt));
    });
    // Drawn in the window, a frame at a time as the display shows them.
    std::chrono::steady_clock::duration longestSeen{};
    bool seenBeforeLoaded = false;
    afterFrame.Subscribe(AppLifetime(), [&] {
        const bool seen = Cutoff() > 0;
        seenBeforeLoaded |= seen && !loaded;
        const auto start = std::chrono::steady_clock::now();
        Graphics::DrawToWindow();
        // Only frames that show the scene are timed. Waiting for the art behind the shut curtain
        // is fine, but a visible frame that waited for the 2.5 s load would far exceed the limit
        // of 500 ms.
        if (seen) longestSeen = std::max(longestSeen, std::chrono::steady_clock::now() - start);
        std::this_thread::sleep_for(16ms);
    });

    EXPECT_TRUE(RunUntil([] { return !TransitionManager::instance->IsActive(); }, 10));
    // Without this, art that was never asked for would leave the test proving nothing about the
    // wait.
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(seenBeforeLoaded) << "The curtain opened on art that was still loading";
    EXPECT_LT(longestSeen, 500ms) << "A frame that showed the scene waited for its art";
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
    // At 60 frames a second, 28 to 31 straddle the half second after which the curtain begins to
    // open; 0 and 100 fall well before and after. The request goes through CallAfter so that it is
    // made from within a running frame, not between two.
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
    // Even with a language's book open, the Book id itself matches no loaded scene; LoadScene
    // turns it into a name such as "NorwegianBook".
    EXPECT_FALSE(SceneManager::GetScene(SceneId::Book).IsValid());
}

TEST_F(SceneLoading, ScenesAreToldApartByNameAndContent) {
    using Kind = SceneIdentifier::Scene;
    const std::pair<const char*, Kind> cases[] = {
        {"ZevrinBook", Kind::ZevrinFamilyScene}, {"MainMenu_Book", Kind::Book},
        {"MainMenu_Cage", Kind::CageScene},      {"Achievement Table", Kind::AchievementTable},
        {"BootScene", Kind::BootScene},          {"Brook", Kind::Game}};
    // The index is 900 and the scene empty in each case, so only the name can decide. "ZevrinBook"
    // must not be taken for a plain Book, and "Brook", one letter away from it, falls to Game.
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
    // 90058 s plus 3.5 s is 90061.5 s, or 1 day, 1 hour, 1 minute and 1 second with the half
    // dropped. The time scale is 0, so the count has to run on unscaled time.
    RunFor(3.5);
    EXPECT_EQ(TimeManagerSingleton::GetTotalPlaytimeAsString(), "01:01:01");
}

TEST_F(SceneLoading, ADebugMissionStartsInTheLevelThatIsNamed) {
    StandIn(20, "Other");
    StandIn(900, "Brook");
    OpenCurtainedScene();
    ExpectError("Debug Missions Only!");
    MissionHelper::StartDebugMission(std::make_shared<Mission>(), "Brook");
    // An ordinary Mission is refused before any curtain moves. This check relies on
    // OpenCurtainedScene having let the first opening finish.
    EXPECT_FALSE(TransitionManager::instance->IsActive());

    const auto mission = MissionHelper::StartDebugMission(
        MissionHelper::GetDebugMission(7, U'b', {"banana", "cat", "dog"}), "Brook");
    // The curtain needs about 1 s to shut before the scene changes, which leaves 0.2 s for the
    // load. "Brook" sits at 900 and "Other" at 20, so the level has to be found by its name.
    RunFor(1.2);
    EXPECT_EQ(SceneName(), "Brook");
    EXPECT_EQ(CurrentMission::Get(), mission);
    EXPECT_THAT(mission->vowels, ElementsAre("a", "a", "a", "o"));
    EXPECT_EQ(mission->keywordsGUID.size(), 3u);
    EXPECT_EQ(mission->debugSeed, 7);
}

}  // namespace
