/*
 * Plays small levels built from pieces, and whole levels too, to check how crystals and chests
 * answer taps, pay coins and record progress. A test starts a level, finds the live objects in the
 * scene, taps them and lets game time run before it reads their state. Effects are often checked
 * twice, right after a tap and again after a wait, so the lengths of the waits are part of what is
 * tested. Objects belong to the level in which they were found and are looked up again after
 * another start.
 */
#include "game/foundation/camera/camera_flash.h"
#include "game/foundation/effects/indication_helper.h"
#include "game/level/progress/level_progress_tracker.h"
#include "game/obstacles/crystals/consonant_crystal.h"
#include "game/obstacles/props/treasure_chest.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/world_text.h"
#include "platform/ui/canvas_group.h"
#include "tests/game/obstacles/obstacle_test.h"
#include "tests/harness/level_start.h"

namespace {

using TreasuresTest = ObstacleTest;

TEST_F(TreasuresTest, ThreeTapsSmashACrystalAndItsHintEndsAfterTen) {
    const std::string piece =
        Piece("Crystal", 17, -15, {R"(name="alwaysOn" type="bool" value="true")"});
    PlayWith(piece);
    // Eight is short of the ten in the test's name, so the hint is still on below. The taps of
    // this test carry the count far enough that the second play finds it off.
    SaveManager::currentProfile()->help.crystalsTouched = 8;
    const auto crystal = SceneObject::FindAny<ConsonantCrystal>();
    EXPECT_TRUE(crystal->indicationHelper->isActiveAndEnabled());

    Tap(crystal->touchTarget());
    // The flash is searched for among inactive objects too, since it need not be active when
    // nothing flashes. Its alpha is above 0.3 right after the tap and back at exactly 0 after 0.35
    // seconds.
    const auto flash = SceneObject::FindAny<CameraFlash>(Inactive::Include)->Get<CanvasGroup>();
    EXPECT_GT(flash->alpha(), 0.3f);
    EXPECT_TRUE(crystal->letter->isActiveAndEnabled());
    EXPECT_EQ(crystal->letter->text(), "m");
    EXPECT_EQ(TimesHeard("m"), 1);
    RunFor(0.35);
    EXPECT_EQ(flash->alpha(), 0);

    Tap(crystal->touchTarget());
    // The second tap leaves the crystal shrunk to nine tenths but unfinished; the third completes
    // it and pays the three coins.
    EXPECT_FLOAT_EQ(crystal->largeCrystal->localScale().x, 0.9f);
    EXPECT_FALSE(LevelProgressTracker::allCrystalsComplete());
    Tap(crystal->touchTarget());
    EXPECT_TRUE(LevelProgressTracker::allCrystalsComplete());
    EXPECT_EQ(coins(), 3);
    // The profile is read back by name instead of through currentProfile(), which shows that the
    // consonant was saved and not just noted in memory.
    EXPECT_EQ(SaveManager::ReadProfile("auto")->curriculum.consonantsFound,
              std::vector<std::string>{"m"});

    PlayWith(piece);
    EXPECT_FALSE(SceneObject::FindAny<ConsonantCrystal>()->indicationHelper->isActiveAndEnabled());
}

TEST_F(TreasuresTest, ACrystalOfAConsonantThatTheLanguageLacksCrumblesAtTheFirstTap) {
    PlayWith(Piece("Crystal", 17, -15, {R"(name="alwaysOn" type="bool" value="true")"}));
    const auto crystal = SceneObject::FindAny<ConsonantCrystal>();
    // Both errors are announced before the calls that bring them about.
    ExpectError("No crystals matching given crystal consonant: ø");
    ExpectError("largeCrystal is null");
    crystal->SetCrystalConsonant("ø");
    Tap(crystal->touchTarget());
    // One tap is enough here, where an ordinary crystal takes three, and it pays nothing.
    EXPECT_FALSE(crystal->sceneObject()->activeSelf());
    EXPECT_EQ(coins(), 0);
}

TEST_F(TreasuresTest, TheBuilderKeepsSomeOfTheCrystals) {
    std::string pieces;
    // The loop places ten crystals, at x = 20, 23 and so on up to 47. The checks below accept from
    // two to eight of them, so some must stay and some must go, without fixing which.
    for (float x = 20; x < 50; x += 3) pieces += Piece("Crystal", x, -15);
    PlayWith(pieces);
    EXPECT_GE(SceneObject::FindAll<ConsonantCrystal>().size(), 2);
    EXPECT_LE(SceneObject::FindAll<ConsonantCrystal>().size(), 8);
}

TEST_F(TreasuresTest, AChestShakesAndThenOpensOnce) {
    PlayWith(Piece("Chest", 17, -15));
    const auto chest = SceneObject::FindAny<TreasureChest>();
    // The content is taken hold of while the chest is still shut, so that its appearance can be
    // followed through the second tap.
    const auto ball = chest->contentContainer->child(0);
    Tap("Lid");
    // DeltaAngle measures the shorter way round, so a lean of 350 degrees counts as -10 and
    // passes, as one of 10 would.
    EXPECT_TRUE(RunUntil(
        [&] { return glm::abs(Math::DeltaAngle(0, chest->sceneObject()->angle())) > 1; }, 0.3));
    RunFor(1);
    Tap("Lid");
    // The ball is still hidden right after the opening tap and must be out 0.6 seconds later, so
    // the opening takes time.
    EXPECT_FALSE(ball->activeInHierarchy());
    RunFor(0.6);
    EXPECT_TRUE(ball->activeInHierarchy() && chest->openSprite->activeSelf());
    // This tap falls on a chest that is already open. The total stays at five coins, which shows
    // that it pays once.
    Tap("Lid");
    RunFor(3);
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(SceneObject::Find("Beams")->localScale().x, 0);
    EXPECT_NEAR(Math::DeltaAngle(0, chest->sceneObject()->angle()), 0, 2);
}

TEST_F(TreasuresTest, AThoroughRobotLeavesNoObstacleInALevel) {
    Play({"hop", "sun", "big"});
    Robot robot(*this);
    robot.thorough = true;
    // The chest is dereferenced at each check that gets that far, so the level must hold one. The
    // robot has 300 seconds, and its own account is printed if it runs out.
    EXPECT_TRUE(robot.PlayUntil(
        [] {
            return LevelProgressTracker::allBubblesComplete() &&
                   LevelProgressTracker::allCrystalsComplete() &&
                   LevelProgressTracker::allLocksComplete() &&
                   SceneObject::FindAny<TreasureChest>()->opened();
        },
        300))
        << robot.Describe();
}

TEST_F(TreasuresTest, MossyHollowsChestAndCrystalsStandClearOfTheStarBarOnEveryScreen) {
    // The shapes are 4:3, 16:9 and 7:3 at one height. The screen is resized before the level
    // starts, so that the level is laid out for it.
    for (const Vec2 size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        StartLevel(*this, "Mossy Hollow", MissionWith());
        RunFor(3);
        const Rect bar = Target("Progress").ScreenRect();
        std::vector<Ref<SceneObject>> treasures;
        for (const auto& chest : SceneObject::FindAll<TreasureChest>())
            treasures.push_back(chest->sceneObject());
        for (const auto& crystal : SceneObject::FindAll<ConsonantCrystal>())
            treasures.push_back(crystal->sceneObject());
        // Without any treasure the loop below would pass without checking anything.
        ASSERT_FALSE(treasures.empty());
        for (const auto& treasure : treasures) {
            // The chest's beams of light too, which rise above it.
            for (const auto& picture : treasure->GetAllInChildren<SpriteRenderer>()) {
                if (!picture->isActiveAndEnabled()) continue;
                const Rect area = picture->bounds();
                // The corners of the picture's world bounds are projected through the camera,
                // which puts them in the same screen space as the bar's rectangle.
                const Rect shown{Camera::main()->WorldToScreen({area.min, 0}),
                                 Camera::main()->WorldToScreen({area.max, 0})};
                EXPECT_FALSE(shown.Overlaps(bar))
                    << treasure->name << "/" << picture->sceneObject()->name;
            }
        }
    }
}

}  // namespace
