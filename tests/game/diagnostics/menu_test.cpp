/*
 * Drives the developer menu with keys, fingers and typed text, then checks what that did to
 * scenes, labels, the current profile and the saved file. Tests that need a child on the map begin
 * with StartOnMap. After an action that loads a scene they call AwaitLoad, which has to begin
 * while the old scene is still active. Two tests stand outside the menu's fixture: one for the
 * shipped settings and one for facts read from the system.
 */
#include <cstdlib>

#include "game/content/packs/asset_bundle_manager.h"
#include "game/content/packs/asset_bundle_meta.h"
#include "game/diagnostics/cheats/cage_ai.h"
#include "game/diagnostics/console/mobile_console.h"
#include "game/diagnostics/menu/menu_parts.h"
#include "game/diagnostics/qa/app_info.h"
#include "game/flow/missions/mission_manager.h"
#include "game/foundation/mission.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/level/progress/score_manager.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/curriculum/test_results.h"
#include "game/save/records/achievement_progression.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/house_data.h"
#include "game/save/records/map_data.h"
#include "platform/audio/audio_output.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/widgets/widgets.h"
#include "tests/game/diagnostics/diagnostics_test.h"
#include "tests/harness/level_start.h"

namespace {

class DeveloperMenu : public DiagnosticsTest {
protected:
    // The child gets the stars before the map is opened. Tests keep the returned profile and read
    // it again after a jump or a change of stars, so those must change this same object and not
    // put another in its place.
    std::shared_ptr<Profile> StartOnMap(int stars) {
        StartChild(Language::US_English, {.stars = stars});
        OpenScene("MapScene");
        RunFor(4);
        return SaveManager::currentProfile();
    }

    void Enter(const std::string& field, const std::string& text) {
        Target::Find(field)->Get<TextInput>()->SetText(text);
    }

    // Waits for the reference to the old scene to turn false, which notices even MapScene being
    // loaded over MapScene, where a comparison of names would see no change. Called too late, it
    // would take the new scene for the old one and wait in vain.
    void AwaitLoad() {
        const auto old = Scenes::active();
        ASSERT_TRUE(RunUntil([&] { return !old; }));
        RunFor(4);
    }

    // The total is cumulative: WordsUpTo(3) counts the words of chapters one to three, and serves
    // below as the most stars that can be set.
    static int WordsUpTo(int chapter) {
        return BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(chapter,
                                                                       Language::US_English);
    }
};

TEST_F(AppTest, AsShippedThereIsAConsoleButNoDeveloperMenu) {
    Launch();
    RunFor(2);
    EXPECT_TRUE(Tumo::Diagnostics::MobileConsole::instance);
    EXPECT_FALSE(DeveloperCanvas::instance);
}

TEST_F(DeveloperMenu, TheGestureOpensItAndItsFingersPressNothing) {
    // Finger 3 taps while the others rest. The frames after each press and each release let every
    // knock be seen as one of its own.
    const auto knock = [&](int times) {
        for (int i = 0; i < times; i++) {
            FingerDown({0.5f, 0.5f}, 3);
            RunFrames(2);
            FingerUp(3);
            RunFrames(2);
        }
    };
    for (int finger : {0, 1, 2}) FingerDown({0.1f * (finger + 1), 0.9f}, finger);
    RunFrames(2);
    // Four knocks must leave the menu shut and the fifth must open it, which pins the count from
    // both sides.
    knock(4);
    EXPECT_FALSE(IsMenuOpen());
    knock(1);
    ASSERT_TRUE(IsMenuOpen());

    // The three resting fingers are still down, so this touch on Exit is part of the gesture, and
    // neither it nor lifting all four may press the button. The plain tap that follows shows that
    // Exit does work.
    FingerDown(Target::AtScreenPoint(Target("Tabs/Exit").ScreenPoint()), 3);
    RunFrames(2);
    for (int finger : {0, 1, 2, 3}) FingerUp(finger);
    RunFrames(3);
    EXPECT_TRUE(IsMenuOpen());
    Tap("Tabs/Exit");
    RunFrames(3);
    EXPECT_FALSE(IsMenuOpen());
}

TEST_F(DeveloperMenu, TheInfoTabTellsThePlayTimeAndLeavesTheSessionsBlank) {
    StartOnMap(0);
    OpenMenu();
    Tap("Tabs/Info");
    RunFrames();
    EXPECT_THAT(Target::Find("Tools/Play Time")->Get<Label>()->text(),
                testing::StartsWith("Time played: "));
    EXPECT_EQ(Target::Find("Tools/Sessions")->Get<Label>()->text(), "");
}

TEST_F(DeveloperMenu, OnTheInfoTabEveryValueEndsWellBeforeTheNextColumnOnEveryScreen) {
    for (const Vec2 size : {Vec2(960, 720), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        StartOnMap(0);
        OpenMenu();
        Tap("Tabs/Info");
        RunFrames(2);
        // Facts fill the grid row by row, two to a row.
        for (std::size_t i = 0; i + 1 < AppInfo::facts.size(); i += 2) {
            // Steps of two take the left-hand fact of each row. With five facts, i is 0 and then
            // 2, and the last fact is passed over because nothing stands beside it.
            const std::string fact = AppInfo::facts[i];
            const auto value = Target::Find(fact + "/Value")->Get<Label>();
            const Rect rect = value->uiRect()->rect();
            const Rect shown = Target(value->sceneObject()).ScreenRect();
            // Turns the label's own units into screen pixels. If the label is 200 units wide and
            // 300 pixels on the screen, the scale is 1.5. With its right edge at 500 pixels and
            // the ink ending 20 units short of it, the ink ends at 500 - 20 * 1.5 = 470.
            const float scale = shown.width() / rect.width();
            const float inkEnd =
                shown.max.x - (rect.max.x - value->block().inkBounds().max.x) * scale;
            const float next =
                Target(std::string(AppInfo::facts[i + 1]) + "/Caption").ScreenRect().min.x;
            EXPECT_GE(next - inkEnd, 2 * Tumo::Debugging::gap * scale)
                << fact << ": " << value->text();
        }
        Tap("Tabs/Exit");
        RunFrames(2);
    }
}

TEST(NativeFacts, TheTimeZoneAndTheVersionAreTheSystemsOwn) {
    const char* before = std::getenv("TZ");
    // Copied because setenv may overwrite what getenv pointed to. Afterwards the pointer only
    // tells whether TZ was set at all, so that an unset variable is unset again and not left
    // empty.
    const std::string saved = before ? before : "";
    // A zone may come as a plain name, with a leading colon or as the path of a zone file, and the
    // bare region name is expected from each. Where clocks change in summer both abbreviations are
    // listed, so the time of year does not matter.
    for (const auto& [zone, region, abbreviations] :
         {std::tuple{"Europe/Oslo", "Europe/Oslo", std::vector<std::string>{"CET", "CEST"}},
          {":UTC", "UTC", {"UTC"}},
          {"/usr/share/zoneinfo/America/Toronto", "America/Toronto", {"EST", "EDT"}}}) {
        setenv("TZ", zone, 1);
        std::string abbreviation, found;
        EXPECT_TRUE(NativeTimeZoneInfo::GetDisplayNameAndID(abbreviation, found));
        EXPECT_EQ(found, region);
        EXPECT_THAT(abbreviations, testing::Contains(abbreviation)) << zone;
    }
    before ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");

    EXPECT_EQ(NativeAndroidVersion::GetVersionName(), Device::app().version);
    EXPECT_GT(NativeAndroidVersion::GetVersionCode(), 0);
}

TEST_F(DeveloperMenu, WithoutAChildEveryTabIsHarmlessAndOnlyThePinUnlocks) {
    // The key that completes a level, pressed where none is being played.
    PressKey(KeyCode::F3);
    OpenMenu();
    Enter("Stars Row/Stars", "5");
    Enter("Gold sacks", "5");
    for (const char* button :
         {"Jump", "Set Stars", "Add Gold", "Go Back", "Tabs/Info", "Simple Controls", "Tabs/Audio",
          "Next Clip", "Play Clip", "Copy Path", "Tabs/Levels"})
        Tap(button);
    EXPECT_FALSE(Target::Find("Start Mission"));
    // Nothing is blank: each tab and button tells what is missing.
    const Rect note = Target("Levels Tab/No Child").ScreenRect();
    EXPECT_TRUE(Rect({}, Screen::size()).Contains(note.center()));
    EXPECT_THAT(TextOf("Levels Tab/No Child"), testing::HasSubstr("child"));
    Tap("Tabs/Info");
    EXPECT_EQ(TextOf("Simple Controls"), "Simple\nControls\n-");

    Tap("Tabs/Experimental");
    for (const char* guess : {"0", "x", ""}) Enter("PIN", guess);
    // Set while the tab is already open, so what is typed has to be compared with the setting as
    // it stands at that moment.
    DiagnosticsSettings::current().pin = 42;
    Enter("PIN", "41");
    // One look covers the three guesses made earlier as well as 41, which misses the PIN by one.
    EXPECT_FALSE(Target::Find("All Levels"));
    Enter("PIN", "42");
    RunFrames();
    Tap("All Levels");
    RunFrames();
    Tap("Every Level/Level Picker/Forest/List/Viewport/Content/First Bite");
    // With no child the pick must start nothing, and the menu that is still open shows it.
    EXPECT_TRUE(IsMenuOpen());
}

TEST_F(DeveloperMenu, APickedLevelStartsAndF3CompletesIt) {
    StartOnMap(10);
    OpenTab("Levels");
    EXPECT_FALSE(Target::Find("No Child"));
    Enter("Keyword 1", "stale");
    Tap("Mossy Hollow");
    AwaitLoad();
    EXPECT_EQ(Scenes::active()->name, "Mossy Hollow");
    const auto keywords = CurrentMission::Get()->debugKeywords;
    // Exactly one keyword, and not the typed one: a level picked from the list takes no notice of
    // the field.
    EXPECT_THAT(keywords, testing::ElementsAre(testing::Ne("stale")));
    ASSERT_EQ(ScoreManager::keywordGUIDSToFind->size(), 1);

    PressKey(KeyCode::F3);
    EXPECT_THAT(*ScoreManager::keywordGUIDSToFind, testing::IsEmpty());
    EXPECT_TRUE(
        RunUntil([] { return static_cast<bool>(SceneObject::Find("MissionCompleteScreen")); }));
}

TEST_F(DeveloperMenu, ASceneThatIsNoLevelStandsForARandomOne) {
    StartOnMap(10);
    OpenTab("Levels");
    Enter("Keyword 1", " dog ");
    Enter("Scene", "92");
    Tap("Start Mission");
    AwaitLoad();
    // The choice is random, so only its range can be checked, with both ends allowed. The keyword
    // below has lost the blanks that were typed round it.
    EXPECT_THAT(Scenes::active()->buildIndex,
                testing::AllOf(testing::Ge(firstLevelScene), testing::Le(lastLevelScene)));
    EXPECT_THAT(CurrentMission::Get()->debugKeywords, testing::ElementsAre("dog"));
}

TEST_F(DeveloperMenu, AConfirmedJumpRebuildsTheSave) {
    const auto child = StartOnMap(3);
    const int stars = WordsUpTo(1) + 1;
    OpenMenu();
    const auto jump = [&](const char* answer) {
        // The slider runs from 0 to 1 as a share of the words in three chapters. With 21 stars out
        // of 60 words it would be set to 0.35. The 1.f keeps the division from being one of
        // integers, which would give 0.
        Target::Find("Star Slider")->Get<Slider>()->SetValue(1.f * stars / WordsUpTo(3));
        Tap("Jump");
        RunFor(1);
        Tap(answer);
    };
    // The second button declines, so the count must still be 3. The first one confirms.
    jump("AlertButton2");
    RunFor(1);
    EXPECT_EQ(TextOf("Star Count"), "3");
    jump("AlertButton1");
    AwaitLoad();

    EXPECT_EQ(Scenes::active()->name, "MapScene");
    EXPECT_FALSE(IsMenuOpen());
    // The jump went one word past the end of chapter one, which is just enough to open the second
    // chapter and leaves the third shut.
    EXPECT_THAT(child->book.chaptersOpened, testing::ElementsAre(true, true, false));
    EXPECT_EQ(child->game.goldCoins, 10 * stars);
    EXPECT_EQ(std::ranges::count(child->book.bookProgress, true, &BookProgress::isSolved), stars);
    EXPECT_TRUE(child->houses.zade.houseUnlocked);
    EXPECT_FALSE(child->houses.zedor.houseUnlocked);
    EXPECT_TRUE(child->achievements.actions.Complete_Chapter_1.Get());
}

TEST_F(DeveloperMenu, TypedAmountsAreCheckedAndAHeldButtonStartsOver) {
    const auto child = StartOnMap(10);
    OpenMenu();
    // The first is no number. The second fits a 32-bit integer, but no longer does once sacks are
    // turned into coins. The third is accepted and takes two sacks away.
    for (const char* amount : {"many", "2000000000", "-2"}) {
        Enter("Gold sacks", amount);
        Tap("Add Gold");
    }
    AwaitLoad();
    // Read from the file, to see that the loss was saved. Taking gold away leaves the lifetime
    // revenue at 100.
    EXPECT_EQ(SaveManager::ReadProfile(child->fileId)->game.goldCoins, 40);
    EXPECT_EQ(child->game.lifetimeRevenue, 100);

    // The first amount is kept as typed, and 9999 is cut down to the words of all three chapters.
    for (const int stars : {WordsUpTo(1) - 1, 9999}) {
        OpenMenu();
        Enter("Stars Row/Stars", std::to_string(stars));
        Tap("Set Stars");
        AwaitLoad();
        EXPECT_EQ(child->game.starsEarned, std::min(stars, WordsUpTo(3)));
    }

    OpenMenu();
    // The hold has to last about three seconds. The menu still being open in the second round
    // shows that the short hold set nothing off.
    for (const double seconds : {2.9, 3.1}) {
        EXPECT_TRUE(IsMenuOpen());
        FingerDown("Start Over");
        RunFor(seconds);
        FingerUp();
        RunFrames(2);
    }
    AwaitLoad();
    EXPECT_EQ(child->game.starsEarned, 0);
}

TEST_F(DeveloperMenu, TheAudioBrowserGoesRoundEachFolder) {
    StartChild();
    OpenTab("Audio");
    // Leaves the tab and comes back, so that a list of folders filled twice would show in the
    // count below.
    Tap("Tabs/Info");
    Tap("Tabs/Audio");
    const auto& manifest = AssetBundleManager::currentLanguagePack()->meta->manifest;
    const auto folders = Target::Find("Folders")->Get<Dropdown>();
    ASSERT_EQ(folders->options().size(), manifest.size());
    // At least three clips are needed: with two, one step back and one step forward would land on
    // the same clip.
    const auto several =
        std::ranges::find_if(manifest, [](const auto& folder) { return folder.second.size() > 2; });
    folders->SetValue(std::distance(manifest.begin(), several));

    const std::string first = TextOf("Play Clip");
    Tap("Previous Clip");
    // One step back from the first clip goes round to the last. The path is shown without its
    // extension, and the added dot keeps "clip1" from matching "clip10.ogg".
    EXPECT_THAT(several->second.back(), testing::HasSubstr(TextOf("Path") + "."));
    Tap("Play Clip");
    EXPECT_EQ(AudioOutput::playedClips().back(), TextOf("Play Clip"));
    Tap("Copy Path");
    EXPECT_EQ(Input::clipboard(), TextOf("Path"));
    Tap("Next Clip");
    EXPECT_EQ(TextOf("Play Clip"), first);
}

TEST_F(DeveloperMenu, TheAutoplayerSolvesOnePadlockAfterAnother) {
    StartLevel(*this, "Mossy Hollow", MissionWith({"dog"}));
    // With a chance below zero the autoplayer guesses wrong for as long as it can, so the right
    // answer comes last and the attempts equal the number of alternatives.
    SceneObject::Create("Autoplayer")->Add<CageAI>()->chanceToWin = -1;
    const auto& results = SaveManager::currentProfile()->curriculum.plateLockResults;
    ASSERT_TRUE(RunUntil([&] { return results.size() == 3; }));
    // The second result is judged because the third is already there, which shows that the player
    // went on after solving it.
    EXPECT_TRUE(results[1]->solved);
    EXPECT_EQ(results[1]->attempts, results[1]->numberOfAlternatives);
    Log::Info("where");
    EXPECT_EQ(Tumo::Diagnostics::MobileConsole::instance->logQueue().back().lookingAt,
              "CanvasPadlock");
}

}  // namespace
