#include <set>

#include "game/foundation/camera/camera_point_to_target.h"
#include "game/level/goal/goal.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "tests/harness/level_start.h"
#include "tests/harness/robot/robot.h"
#include "tests/journeys/new_child.h"

namespace {

/// Plays as a hand on a mouse does: down, moves of a few pixels a frame, holding still, and up,
/// aiming only at what the screen shows at that moment.
class HandTest : public NewChildTest {
protected:
    static constexpr float pixelsPerFrame = 25;
    static constexpr double longestDrag = 15;

    /// Where the screen shows it, if it does, in pixels from the bottom left.
    static std::optional<Vec2> OnScreen(Vec2 worldPoint) {
        const Vec2 point = Target::AtWorldPoint(worldPoint).ScreenPoint();
        const bool shown = Rect::FromCorner({}, Screen::size()).Contains(point);
        return shown ? std::optional(point) : std::nullopt;
    }

    static Ref<Verozero> Current() { return VerozeroPool::instance->currentVerozero; }
    static Vec2 Drawn(const Ref<Verozero>& verozero) {
        return Target::AtWorldPoint(verozero->dragablePawn->GetCharacterTouchCenter())
            .ScreenPoint();
    }

    /// Of the words that the screen shows where `wanted` says, the one furthest to the left.
    static Ref<Word> LeftmostShown(const std::function<bool(const Word&, Vec2 shown)>& wanted) {
        Ref<Word> leftmost;
        float leftmostX = 0;
        for (const auto& word : SceneObject::FindAll<Word>()) {
            const auto shown = OnScreen(word->sceneObject()->position2D());
            if (shown && wanted(*word, *shown) && (!leftmost || shown->x < leftmostX)) {
                leftmost = word;
                leftmostX = shown->x;
            }
        }
        return leftmost;
    }

    /// The keyword the screen shows, or else the straw, or where the arrow says the straw is;
    /// with none of them on the screen, onward to the right, where the levels go.
    static Vec2 WhatTheScreenShows() {
        if (!Goal::instance->allKeywordsFound) {
            for (const auto& word : SceneObject::FindAll<Word>()) {
                if (!word->IsKeyword()) continue;
                if (const auto shown = OnScreen(word->sceneObject()->position2D())) return *shown;
            }
            return Screen::size() * Vec2(0.97f, 0.5f);
        }
        if (const auto shown = OnScreen(Goal::instance->mouth->position2D())) return *shown;
        const auto arrow = CameraPointToTarget::instance->arrow();
        return Target(arrow).ScreenPoint();
    }

    /// One drag of the current Verozero towards what the screen shows, carried high over what
    /// lies between, until `done` or the finger has held it for long enough.
    void DragOnce(const std::function<bool()>& done) {
        const auto verozero = Current();
        Vec2 finger = Drawn(verozero);
        FingerDown(Target::AtScreenPoint(finger));
        RunFrames();
        std::ignore = RunUntil(
            [&] {
                if (done() || !verozero || !verozero->dragablePawn->IsBeingDragged()) return true;
                Vec2 aim = WhatTheScreenShows();
                if (std::abs(aim.x - Drawn(verozero).x) > 0.08f * Screen::size().x)
                    aim.y = std::min(aim.y + 0.3f * Screen::size().y, 0.85f * Screen::size().y);
                finger = Math::MoveTowards(finger, aim, pixelsPerFrame);
                FingerMove(Target::AtScreenPoint(finger));
                return false;
            },
            longestDrag);
        FingerUp();
        RunFor(1);
    }

    /// Finishes the level with a hand, and counts its drags.
    struct Drags {
        int all = 0;
        int intoTheStraw = 0;
        bool won = false;
    };
    [[nodiscard]] Drags FinishLevel() {
        Drags drags;
        const auto ended = [] { return !Goal::instance || Goal::instance->levelHasEnded; };
        while (!ended() && drags.all < 12) {
            if (!Current() || !Current()->dragablePawn->interactable) {
                RunFor(0.5);
                continue;
            }
            const bool free = Goal::instance->allKeywordsFound;
            DragOnce([&] { return ended() || free != Goal::instance->allKeywordsFound; });
            ++drags.all;
            if (free) ++drags.intoTheStraw;
        }
        drags.won = ended();
        return drags;
    }
};

TEST_F(HandTest, AFingerHeldStillInTheMiddleOfTheScreenHoldsTheVerozeroAndOneAtAnEdgeLeadsIt) {
    for (const char* level : {"Over the Hill", "Tumbledown", "Mossy Hollow"}) {
        SCOPED_TRACE(level);
        StartLevel(*this, level, MissionWith());
        const auto verozero = Current();
        FingerDown(Target::AtScreenPoint(Drawn(verozero)));
        RunFrames();
        FingerMove({0.65f, 0.5f});
        RunFor(2);
        const Vec2 held = Drawn(verozero);
        EXPECT_LT(glm::distance(held, Screen::size() * Vec2(0.65f, 0.5f)), 60);
        RunFor(3);
        EXPECT_LT(glm::distance(Drawn(verozero), held), 3);

        // Near the edge the view moves on, and the Verozero with it, at a pace to follow.
        const float from = verozero->sceneObject()->position().x;
        FingerMove({0.95f, 0.5f});
        RunFor(3);
        const float pace = (verozero->sceneObject()->position().x - from) / 3;
        EXPECT_GT(pace, 1);
        EXPECT_LT(pace, 9);
        FingerUp();
    }
}

// A finger held at the edge of the screen carries the Verozero high over the hill and the word, and
// then as high as the straw's mouth: before the word is eaten the straw sends it back, and the
// child must have seen the straw take it.
TEST_F(HandTest, AVerozeroCarriedOnAtTheEdgeIsSeenGoingIntoTheStrawThatSendsItBack) {
    StartLevel(*this, "Over the Hill", MissionWith({"on"}));
    RunFor(3);  // It comes out of the pipe.
    const auto dora = Current();
    std::optional<Vec2> mouth;
    std::optional<Vec2> drawn;
    Vec2 finger = Drawn(dora);
    Object watcher;
    VerozeroPool::On_VerozeroTeleportedToStart.Subscribe(&watcher, [&](const Ref<Verozero>&) {
        mouth = Target::AtWorldPoint(Goal::instance->mouth->position2D()).ScreenPoint();
        drawn = Drawn(dora);
    });
    FingerDown(Target::AtScreenPoint(finger));
    RunFrames();
    const bool sentBack = RunUntil(
        [&] {
            // High over the word, and down to the mouth's height once past it.
            Vec2 aim = Screen::size() * Vec2(0.97f, 0.65f);
            const Vec2 mouthAt = Goal::instance->mouth->position2D();
            if (dora->sceneObject()->position().x > mouthAt.x - 4)
                aim.y = Target::AtWorldPoint(mouthAt).ScreenPoint().y;
            finger = Math::MoveTowards(finger, aim, pixelsPerFrame);
            FingerMove(Target::AtScreenPoint(finger));
            return mouth.has_value();
        },
        longestDrag);
    FingerUp();
    VerozeroPool::On_VerozeroTeleportedToStart.Unsubscribe(&watcher);
    ASSERT_TRUE(sentBack);
    // A small finger's width from it, and the Verozero short of the band where the finger rests.
    EXPECT_LT(mouth->x, finger.x - 0.07f * Screen::size().y) << "the straw was under the finger";
    EXPECT_LT(drawn->x, 0.9f * Screen::size().x);
}

// Held still near the edge, it goes on with the view; let go, it drops there, and is not thrown by
// the view's pace into what lies ahead, such as a straw that would send it back.
TEST_F(HandTest, AVerozeroLetGoWhereTheViewCarriedItDropsThere) {
    for (const char* level : {"Over the Hill", "Tumbledown"}) {
        SCOPED_TRACE(level);
        StartLevel(*this, level, MissionWith());
        RunFor(3);  // It comes out of the pipe.
        const auto verozero = Current();
        Vec2 finger = Drawn(verozero);
        FingerDown(Target::AtScreenPoint(finger));
        RunFrames();
        std::ignore = RunUntil(
            [&] {
                finger =
                    Math::MoveTowards(finger, Screen::size() * Vec2(0.97f, 0.8f), pixelsPerFrame);
                FingerMove(Target::AtScreenPoint(finger));
                return false;
            },
            3);
        const float from = verozero->sceneObject()->position().x;
        FingerUp();
        RunFor(1.5);
        EXPECT_LT(std::abs(verozero->sceneObject()->position().x - from), 1.5f);
    }
}

// Short of the band along the edge, the world stays where the child sees it while the finger moves:
// the letter aimed at is still there when the Verozero comes to it, and a finger held still there
// moves nothing.
TEST_F(HandTest, AFingerAimingShortOfTheEdgeLeavesTheWorldWhereItIsSeen) {
    for (const char* level : {"Over the Hill", "Tumbledown", "Mossy Hollow"}) {
        SCOPED_TRACE(level);
        StartLevel(*this, level, MissionWith());
        RunFor(3);  // It comes out of the pipe.
        const auto verozero = Current();
        const Ref<Word> aimedAt = LeftmostShown([&](const Word& word, Vec2 shown) {
            return word.numberOfLetters() == 1 && verozero->EatsAnyOf(word.text) &&
                   shown.x > Drawn(verozero).x && shown.x < 0.88f * Screen::size().x;
        });
        ASSERT_TRUE(aimedAt);
        const Vec2 seen = *OnScreen(aimedAt->sceneObject()->position2D());
        Vec2 finger = Drawn(verozero);
        FingerDown(Target::AtScreenPoint(finger));
        RunFrames();
        float slid = 0;
        EXPECT_TRUE(RunUntil(
            [&] {
                if (!aimedAt->sceneObject()->activeInHierarchy()) return true;
                const auto now = OnScreen(aimedAt->sceneObject()->position2D());
                slid = std::max(slid, now ? glm::distance(*now, seen) : Screen::size().x);
                finger = Math::MoveTowards(finger, seen, pixelsPerFrame);
                FingerMove(Target::AtScreenPoint(finger));
                return false;
            },
            5))
            << aimedAt->text << " was not eaten";
        EXPECT_LT(slid, 10) << "the letter slid under the finger";

        // Held still at nine tenths of the way across, where it used to move the world on.
        FingerMove(Target::AtScreenPoint(Screen::size() * Vec2(0.88f, 0.6f)));
        RunFor(0.5);
        const Vec2 landmark = Camera::main()->ScreenToPlane(Screen::size() / 2.f);
        RunFor(3);
        EXPECT_LT(glm::distance(Target::AtWorldPoint(landmark).ScreenPoint(), Screen::size() / 2.f),
                  3);
        FingerUp();
    }
}

// As the view glides back to a Verozero let go near the edge, or to one that has come back to the
// start, it moves on the screen under a finger that comes down where the child saw it a moment ago.
TEST_F(HandTest, APressWhereTheVerozeroJustWasOrOnItsEdgeTakesItWhileTheViewGlides) {
    for (const char* level : {"Over the Hill", "Tumbledown"}) {
        SCOPED_TRACE(level);
        StartLevel(*this, level, MissionWith());
        RunFor(3);  // It comes out of the pipe.
        const auto verozero = Current();
        const auto pawn = verozero->dragablePawn;
        // Where it was drawn in the frames since, the latest last.
        std::vector<Vec2> seen;
        const auto runFrames = [&](int count) {
            for (int frame = 0; frame < count; ++frame) {
                RunFrames();
                seen.push_back(Drawn(verozero));
            }
        };
        const auto takes = [&](Vec2 at) {
            FingerDown(Target::AtScreenPoint(at));
            RunFrames(2);
            const bool taken = pawn->IsBeingDragged();
            FingerUp();
            RunFrames();
            return taken;
        };
        const float radius = 0.8f * Screen::size().y / (2 * Camera::main()->orthographicSize);
        const float finger = 0.05f * Screen::size().y;
        for (const bool letGo : {true, false}) {
            SCOPED_TRACE(letGo ? "let go" : "back at the start");
            if (letGo) {
                Vec2 at = Drawn(verozero);
                FingerDown(Target::AtScreenPoint(at));
                RunFrames();
                for (int frame = 0; frame < 60; ++frame) {
                    at = Math::MoveTowards(at, Screen::size() * Vec2(0.86f, 0.6f), pixelsPerFrame);
                    FingerMove(Target::AtScreenPoint(at));
                    RunFrames();
                }
                FingerUp();
            } else {
                VerozeroPool::instance->TeleportVerozeroToStart(verozero);
                ASSERT_TRUE(RunUntil([&] { return !pawn->frozen; }, 5));
            }
            seen.clear();
            runFrames(letGo ? 9 : 3);
            if (letGo) EXPECT_GT(glm::distance(seen.front(), seen.back()), finger) << "no glide";
            // Where it was a sixth of a second ago, or over its head now, where the air is.
            const Vec2 edge = letGo ? seen.front() : seen.back() + Vec2(0, radius + finger);
            EXPECT_TRUE(takes(edge));
            RunFor(2);
        }
        EXPECT_FALSE(takes(Drawn(verozero) + Vec2(0, radius + 3 * finger))) << "far off";
    }
}

// A finger that takes the Verozero again ends the view's glide after it: taken while the view
// still glides after a throw, in the first frame after one, or as the view comes back to the start,
// lifted and held still short of the band along the edge, the world stays where the child sees it,
// with a second finger down beside it too. On a slow machine the finger comes down while a long
// frame is being made, on the picture before it: the world stays as that picture showed it. So does
// a flier dragged down onto a word.
TEST_F(HandTest, AVerozeroTakenAgainAsTheViewGlidesAfterItHoldsTheView) {
    const Rect outOfTheBand = Rect::FromCorner(Screen::size() * 0.1f, Screen::size() * 0.8f);
    // How far the world slides on the screen while the finger moves as told, frame by frame.
    const auto slidUnder = [&](Vec2 finger, int frames, const std::function<Vec2(Vec2)>& move,
                               double seconds = frameSeconds) {
        const Vec2 landmark = Camera::main()->ScreenToPlane(Screen::size() / 2.f);
        float slid = 0;
        for (int frame = 0; frame < frames; ++frame) {
            finger = move(finger);
            EXPECT_TRUE(outOfTheBand.Contains(finger)) << finger.x << ", " << finger.y;
            FingerMove(Target::AtScreenPoint(finger));
            RunFrames(1, seconds);
            const Vec2 now = Target::AtWorldPoint(landmark).ScreenPoint();
            slid = std::max(slid, glm::distance(now, Screen::size() / 2.f));
        }
        return slid;
    };
    const auto viewPace = [&](double seconds) {
        const Vec2 landmark = Camera::main()->ScreenToPlane(Screen::size() / 2.f);
        RunFrames(1, seconds);
        return glm::distance(Target::AtWorldPoint(landmark).ScreenPoint(), Screen::size() / 2.f);
    };
    for (const char* level : {"Over the Hill", "Tumbledown"}) {
        SCOPED_TRACE(level);
        StartLevel(*this, level, MissionWith());
        RunFor(3);  // It comes out of the pipe.
        const auto verozero = Current();
        const auto pawn = verozero->dragablePawn;
        // A flier carried up over a word and down onto it eats it.
        pawn->canFly = true;
        const Ref<Word> word = LeftmostShown([&](const Word& each, Vec2 shown) {
            return verozero->EatsAnyOf(each.text) && outOfTheBand.Contains(shown);
        });
        ASSERT_TRUE(word);
        const Vec2 seen = *OnScreen(word->sceneObject()->position2D());
        Vec2 finger = Drawn(verozero);
        FingerDown(Target::AtScreenPoint(finger));
        RunFrames();
        const Vec2 over{seen.x, std::min(seen.y + 250, 0.85f * Screen::size().y)};
        EXPECT_LT(slidUnder(finger, 60,
                            [&](Vec2 at) { return Math::MoveTowards(at, over, pixelsPerFrame); }),
                  1)
            << "carried up";
        EXPECT_LT(slidUnder(over, 90, [&](Vec2 at) { return Math::MoveTowards(at, seen, 10); }), 1)
            << "carried down";
        EXPECT_FALSE(word->sceneObject()->activeInHierarchy()) << word->text << " was not eaten";
        FingerUp();
        pawn->canFly = false;
        RunFor(3);

        // Up and to one side, fast, and let go on the way.
        const auto throwIt = [&](float across) {
            Vec2 at = Drawn(verozero);
            FingerDown(Target::AtScreenPoint(at));
            RunFrames();
            for (int frame = 0; frame < 6; ++frame) {
                at += Vec2(across, 25);
                FingerMove(Target::AtScreenPoint(at));
                RunFrames();
            }
            FingerUp();
        };
        const struct {
            const char* name;
            std::function<void()> before;
            bool glides;
            /// How long each frame takes from the take on.
            double seconds = frameSeconds;
            bool onThePictureBefore = false;
        } cases[] = {
            {"during the glide", [&] { throwIt(40), RunFrames(4); }, true},
            {"in the throw's first frame", [&] { throwIt(-40), RunFrames(); }, false},
            {"back at the start",
             [&] {
                 VerozeroPool::instance->TeleportVerozeroToStart(verozero);
                 ASSERT_TRUE(RunUntil([&] { return !pawn->frozen; }, 5));
             },
             false},
            {"during the glide, on the picture before a long frame",
             [&] {
                 VerozeroPool::instance->TeleportVerozeroToStart(verozero);
                 ASSERT_TRUE(RunUntil([&] { return !pawn->frozen; }, 5));
                 throwIt(0), RunFrames(2, 0.1);
             },
             true, 0.25, true},
        };
        for (const auto& [name, before, glides, seconds, onThePictureBefore] : cases) {
            SCOPED_TRACE(name);
            before();
            const Vec2 at = Drawn(verozero);
            const Vec2 landedOn = Camera::main()->ScreenToPlane(Screen::size() / 2.f);
            // The frame that is being made as the child aims.
            if (glides) EXPECT_GT(viewPace(seconds), 1) << "no glide";
            if (onThePictureBefore) {
                FingerDownOnThePictureBefore(Target::AtScreenPoint(at));
            } else {
                FingerDown(Target::AtScreenPoint(at));
            }
            RunFrames(1, seconds);
            ASSERT_TRUE(pawn->IsBeingDragged());
            if (onThePictureBefore) {
                EXPECT_LT(glm::distance(Target::AtWorldPoint(landedOn).ScreenPoint(),
                                        Screen::size() / 2.f),
                          1)
                    << "since the picture that it came down on";
            }
            int step = 0;
            const auto lifted = [&](Vec2 finger) { return finger + Vec2(0, step++ < 9 ? 10 : 0); };
            // A second, and at least the lift.
            const int frames = std::max(12, Math::RoundToInt(1 / seconds));
            EXPECT_LT(slidUnder(at, frames, lifted, seconds), 1) << "under a finger lifted 90 px";
            FingerDown(Target::AtScreenPoint(Drawn(verozero) - Vec2(0, 100)), 1);
            EXPECT_LT(slidUnder(at + Vec2(0, 90), 20, std::identity()), 1)
                << "with a second finger";
            FingerUp(1);
            FingerUp();
            RunFor(3);
        }
    }
}

TEST_F(HandTest, FromTheFirstStartTheFirstLevelsAreWonByAimingAtWhatTheScreenShows) {
    Launch();
    PickLanguage("US_English");
    PressPlay();
    Escape();
    Robot robot(*this);
    std::set<std::string> won;
    for (int level = 0; level < 3; ++level) {
        // The map and the book between levels are others' journeys.
        ASSERT_TRUE(robot.PlayUntil(
            [] {
                return Goal::instance && !Goal::instance->levelHasEnded &&
                       VerozeroPool::instance->currentVerozero;
            },
            300))
            << robot.Describe();
        RunFor(6);
        const std::string name = Scenes::active()->name;
        const Drags drags = FinishLevel();
        EXPECT_TRUE(drags.won) << name;
        EXPECT_LE(drags.all, 6) << name;
        EXPECT_LE(drags.intoTheStraw, 2) << name;
        ASSERT_TRUE(Reaches(Location::Map)) << name;
        won.insert(name);
    }
    EXPECT_EQ(won.size(), 3u);
}

}  // namespace
