#include <chrono>
#include <map>
#include <thread>

#include "game/flow/map/map_supervisor.h"
#include "game/flow/missions/mission_button.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/level/hud/keyword_tracker.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/text/glyph_atlas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"
#include "tests/harness/level_start.h"

namespace {

/// A level entered by its pipe on the map, with every frame drawn to the window as the display
/// shows them, at the size of a small laptop's screen.
class LevelEntry : public AppTest {
protected:
    static constexpr double playSeconds = 3;

    LevelEntry() {
        Screen::Resize(1280, 720);
        StartChild(Language::US_English, {.stars = 40});
        afterFrame.Subscribe(AppLifetime(), [] {
            Graphics::DrawToWindow();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        });
    }

    /// Runs until the curtain has opened on it.
    void Enter(const std::string& level) {
        MissionManager::SetCurrentMission(nullptr);
        OpenScene("MapScene");
        ASSERT_TRUE(RunUntil(MapSupervisor::isMapReady));
        Tap(SendMapMissionTo(level)->button);
        ASSERT_TRUE(RunUntil([&] {
            return Scenes::active()->name == level && !TransitionManager::instance->IsActive();
        }));
    }
};

/// The bubbles over the Verozeros' heads that show now, with whether each had all its letters.
std::vector<std::pair<std::string, bool>> BubblesShown() {
    std::vector<std::pair<std::string, bool>> shown;
    for (const auto& verozero : VerozeroPool::instance->verozerosInScene) {
        if (!verozero->keywordTracker) continue;
        for (const auto& bubble : verozero->keywordTracker->bubbles()) {
            const auto label = bubble->sceneObject()->GetInChildren<Label>();
            shown.emplace_back(bubble->text(), label->block().picture(true).isWhole);
        }
    }
    return shown;
}

TEST_F(LevelEntry, ItsFirstSecondsOfPlayRenderNoGlyphAndItsNamesShowWhole) {
    Enter("Bubble Brook");
    const int rendered = GlyphAtlas::shared().renderedInFrames();
    std::map<std::string, bool> firstShown;
    Object listener;
    afterFrame.Subscribe(&listener, [&] {
        for (const auto& [text, isWhole] : BubblesShown()) firstShown.try_emplace(text, isWhole);
    });
    RunFor(playSeconds);
    EXPECT_EQ(GlyphAtlas::shared().renderedInFrames(), rendered)
        << "A frame of play held itself up to render glyphs";
    ASSERT_FALSE(firstShown.empty()) << "No Verozero came in with its name";
    for (const auto& [text, isWhole] : firstShown)
        EXPECT_TRUE(isWhole) << text << " showed first without all its letters";
}

/// Made ready behind the shut curtain: a frame that draws in a way that it has not drawn before,
/// or that loads a page of art itself, is held up while a renderer in software compiles or the
/// page is decoded, and on a new machine that takes longer than a frame.
class LevelEntryMadeReady : public LevelEntry, public testing::WithParamInterface<const char*> {};

TEST_P(LevelEntryMadeReady, ItsOpeningAndFirstSecondsOfPlayDrawInNoNewWayAndLoadNoArt) {
    // As they were at the end of the last frame that the curtain hid.
    int kinds = 0, pages = 0;
    Object listener;
    beforeFrame.Subscribe(&listener, [&] {
        if (!TransitionManager::instance || TransitionManager::instance->Covers()) {
            kinds = Graphics::drawKindsMade();
            pages = Graphics::pagesLoadedByFrames();
        }
    });
    Enter(GetParam());
    RunFor(playSeconds);
    EXPECT_EQ(Graphics::drawKindsMade(), kinds)
        << "A frame of the opening or of play drew in a way not drawn before";
    EXPECT_EQ(Graphics::pagesLoadedByFrames(), pages)
        << "A frame of the opening or of play loaded a page of art";
}

// Pages of art of both shapes of side, letters over pictures and over repeating ones, bursts that
// play sets off, Verozeros who come in once play begins with the bubbles of their names, a
// padlock's glow that is clear until play, a batch that first comes in play with more textures
// than behind the curtain, and bubbles that grow in from nothing as the curtain opens, drawn into
// their camera's film, with their splash, a beginner's sparkles and the hint that runs between
// them. At the window's size, where the art is drawn with fewer halvings.
INSTANTIATE_TEST_SUITE_P(Levels, LevelEntryMadeReady,
                         testing::Values("Asteroid Belt", "Space Station", "Snow Castle",
                                         "A Friend in Need", "Bubble Brook", "Ice Cave",
                                         "Three Rooms", "Mossy Hollow"));

}  // namespace
