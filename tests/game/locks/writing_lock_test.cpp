/*
 * Traces letters with a simulated finger and checks the writing lock's path, its tolerance, the
 * lines it draws and the results it saves. Most tests start the locks, open one for a text through
 * the fixture, and then move the finger from point to point of the path that the character
 * reports. The fixture keeps the character of the lock opened last, so the helpers that aim at
 * points need an open lock first. Further tests cover the keyhole screen with its effects, the
 * mesh of the line renderer and the parsing of pen paths.
 */
#include <ranges>

#include "game/content/localization/localization_manager.h"
#include "game/foundation/camera/ui_effect_camera.h"
#include "game/foundation/effects/sparks.h"
#include "game/foundation/words/alphabet.h"
#include "game/foundation/words/word_helper.h"
#include "game/locks/keyhole/keyhole.h"
#include "game/locks/keyhole/lock_screen.h"
#include "game/locks/writing/character.h"
#include "game/locks/writing/line.h"
#include "game/locks/writing/path_guides.h"
#include "game/locks/writing/ui_writing_lock.h"
#include "game/save/records/book_data.h"
#include "game/save/save_manager.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/enum_names.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/text/typeface.h"
#include "platform/text/unicode.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/elements.h"
#include "tests/game/locks/locks_test.h"
#include "tests/harness/robot/lock_moves.h"

using namespace Tamrion::WritingLock;

namespace {

std::u32string EveryLetter() {
    const std::string small = "abcdefghijklmnopqrstuvwxyzæœøåçñáàâäãéèêëẽíìîïĩóòôöõúùûüũýỳŷÿỹ";
    // The sharp s, the apostrophes and the hyphen are joined on after the upper-casing, so they
    // appear once. Decoding makes every element one code point, which lets callers cut and search
    // by letter.
    return Unicode::Decode(small + Unicode::ToUpper(small) + "ß'’-");
}

/// `point` is in ems from the pen.
bool IsInk(const Typeface::Field& glyph, Vec2 point) {
    if (!glyph.area.Contains(point)) return false;
    // Rows run downwards from the top of the area while y runs upwards, hence the subtraction from
    // the maximum. At 64 pixels per em, a point 0.5 em right of the left edge and 0.25 em below
    // the top would be column 32, row 16.
    const Vec2 pixel =
        Vec2(point.x - glyph.area.min.x, glyph.area.max.y - point.y) * float{Typeface::pixelsPerEm};
    return glyph.pixels.at(static_cast<int>(pixel.y) * glyph.width + static_cast<int>(pixel.x)) >
           120;
}

class WritingLockTest : public LocksTest {
public:
    // Each call replaces the stored character, so a test that opens several locks must read the
    // path again after each one.
    Ref<Gate> Write(const std::string& text) {
        const auto gate = OpenLock(TestType::WritingLock, text);
        RunFor(0.6);
        character = SceneObject::FindAny<Character>();
        return gate;
    }

    void Finish(const Ref<Gate>& gate) {
        // The limit of 30 strokes keeps a letter that never completes from hanging the test; the
        // check on the gate then fails instead.
        for (int i = 0; i < 30 && TraceStroke(*this); i++) {
        }
        EXPECT_TRUE(RunUntil([&] { return gate->isOpen; }, 2));
    }

    // Path points are in the space of the character's parent. The character itself moves along the
    // path, so its own transform would give a different place after every step.
    Target At(Vec2 point) const {
        return Target::AtScreenPoint(
            character->sceneObject()->parent()->TransformPoint(Vec3(point, 0)));
    }

    // The finger must already be down. Two frames pass after the move so that the character has
    // answered before a test reads its position.
    void Slide(Vec2 point) {
        FingerMove(At(point));
        RunFrames(2);
    }

    Ref<Character> character;
};

TEST_F(WritingLockTest, EveryLetterLiesOnItsGlyphAndCanBeTracedWithATouchAStroke) {
    StartLocks();
    const std::u32string letters = EveryLetter();
    // Alone a letter is at its largest, and in threes at its smallest.
    std::vector<std::u32string> texts;
    // The last piece may be shorter than three, as substr stops at the end of the string.
    for (std::size_t i = 0; i < letters.size(); i += 3) texts.push_back(letters.substr(i, 3));
    for (const char32_t letter : std::u32string_view(U"aeiouyæøåœéÄ"))
        texts.emplace_back(1, letter);

    for (const std::u32string& text : texts) {
        SCOPED_TRACE(Unicode::Encode(text));
        const auto gate = Write(Unicode::Encode(text));
        const auto label = Target::Find("Drawing Region/Text")->Get<Label>();
        std::vector<Typeface::Field> glyphs;
        // Rendered in the order of the text, so that the letter index of a path point picks both
        // the glyph here and the placed character in the label.
        for (const char32_t letter : text)
            glyphs.push_back(Typeface::Render(Font::bold, letter, 0));
        for (const PathPoint& point : character->path()) {
            const PlacedCharacter placed = label->block().characters().at(point.letter);
            // The point goes from the parent's space to the world, then into the label's space,
            // and last into ems from the pen. With the origin at (100, 20) and a size of 200,
            // (150, 80) in the label becomes (0.25, 0.3).
            const Vec2 inText = label->sceneObject()->InverseTransformPoint(
                character->sceneObject()->parent()->TransformPoint(Vec3(point.point, 0)));
            const Vec2 inEms = (inText - placed.origin) / placed.size;
            EXPECT_TRUE(IsInk(glyphs[point.letter], inEms))
                << Unicode::Encode(placed.character) << " at " << inEms.x << ", " << inEms.y;
        }
        Finish(gate);
        EXPECT_EQ(curriculum().writingLockProgress.mistakeHistory.front(), 0);
    }
}

TEST_F(WritingLockTest, StrayingReturnsToTheLastPointAndEachStrokeNeedsATouch) {
    StartLocks();
    const auto gate = Write("i");
    const Path path = character->path();
    const auto position = [&] { return Vec2(character->sceneObject()->localPosition()); };

    FingerDown(character);
    RunFrames();
    EXPECT_TRUE(Heard("i"));
    // The finger runs 18 to the right of the stem, which is still within reach, so the points are
    // taken all the same.
    for (int i = 1; i <= 3; i++) Slide(path[i].point + Vec2(18, 0));
    Slide(path[2].point + Vec2(18, 0));
    EXPECT_NEAR(position().y, path[2].point.y, 1) << "A wobble along the stroke is no straying";
    const Vec2 reached = character->current().point;
    // This is beyond reach: the character goes back to the last point it had gained, and the slip
    // is the one mistake found in the history at the end.
    Slide(reached + Vec2(0.55f * Constants::unit, 0));
    EXPECT_EQ(position(), reached);
    Slide(path[5].point);
    EXPECT_EQ(position(), reached) << "That touch is over";
    FingerUp();
    RunFor(0.6);

    const auto& piece = SceneObject::FindAny<Line>()->lines().front();
    EXPECT_GT(piece.thickness, 30);
    // The finger was 18 to the side, yet the stored line lies within 0.1 of the stem: the finished
    // stroke is straightened onto the path.
    for (const Vec2 point : piece.points) EXPECT_NEAR(point.x, path[0].point.x, 0.1f);

    // On from the foot of the stem to the dot, without lifting.
    FingerDown(character);
    RunFrames();
    for (std::size_t i = 4; i < path.size(); i++) Slide(path[i].point);
    // The character follows the finger as far as the dot, but the dot is a stroke of its own and
    // stays unfinished until a new touch begins.
    EXPECT_EQ(position(), path.back().point);
    EXPECT_FALSE(character->isComplete());
    FingerUp();
    RunFrames();

    FingerDown(character);
    ASSERT_TRUE(RunUntil([&] { return character->isComplete(); }, 0.1));
    const double completedAt = Time::realTime();
    FingerUp();
    RunFrames();
    // Once the letter is complete, touching it, tapping beside it or pressing Back must neither
    // hasten the report nor turn it into a failure.
    Tap(character);
    Tap({0.05f, 0.9f});
    Tap("Back Button");
    ASSERT_TRUE(RunUntil([&] { return gate->reports > 0; }));
    EXPECT_NEAR(Time::realTime() - completedAt, 0.8, 0.05);
    EXPECT_TRUE(gate->isOpen);
    EXPECT_EQ(curriculum().writingLockProgress.completionCount, 1);
    EXPECT_EQ(curriculum().writingLockProgress.mistakeHistory.front(), 1);
}

TEST_F(WritingLockTest, TheGuideTrailEndsAfterThreeLocks) {
    StartLocks();
    for (int solved = 0; solved < 4; solved++) {
        const auto gate = Write("a");
        TraceStroke(*this);
        RunFor(0.5);
        // The count is of locks finished before this one, so the trail shows for 0, 1 and 2 and is
        // gone for 3.
        EXPECT_EQ(SceneObject::FindAny<PathFollower>()->isShowing(), solved < 3);
        Finish(gate);
    }
}

TEST_F(WritingLockTest, ATapBesideItLeavesAndALaterShowingKnowsNothingOfTheTest) {
    StartLocks();
    const auto gate = Write("e");
    // This tap is close enough to the letter to keep the lock open; the one near the edge below
    // leaves it.
    Tap({0.5f, 0.35f});
    EXPECT_TRUE(UIWritingLock::isShowing());
    Tap({0.05f, 0.9f});
    EXPECT_EQ(gate->reports, 1);
    RunFor(1);

    // From here the same screen is opened for a typed word, without a gate.
    Tap("Word");
    Type("up");
    Tap("Accept");
    RunFor(0.6);
    EXPECT_EQ(Target::Find("Drawing Region/Text")->Get<Label>()->text(), "up");
    while (TraceStroke(*this)) {
    }
    ASSERT_TRUE(RunUntil([] { return !UIWritingLock::isShowing(); }));
    // Writing "up" to its end must not reach the old gate or add a result: there is still one
    // report and one result, the unsolved one.
    EXPECT_EQ(gate->reports, 1);
    ASSERT_EQ(curriculum().writingLockResults.size(), 1u);
    EXPECT_FALSE(curriculum().writingLockResults[0]->solved);
}

TEST_F(WritingLockTest, EveryLanguageGoesOnToWordsAndHasStrokesForAllThatItCanAsk) {
    for (const Language language : Languages()) {
        SCOPED_TRACE(EnumName(language));
        StartLocks(language);
        const Alphabet& alphabet = LocalizationManager::RequireAlphabet(language);
        // Held by value, so the alphabet can be appended without touching the helper's list, and
        // the words outlive the temporary helper.
        auto texts = Tamrion::Helpers::WordHelper().GetAllWordsLessThanOrEqualToLength(3).words();
        std::ranges::copy(alphabet.fullAlphabet(), std::back_inserter(texts));
        for (const std::string& text : texts) {
            for (const char32_t letter : Unicode::Decode(text))
                EXPECT_NE(EveryLetter().find(letter), std::u32string::npos) << text;
        }

        SaveManager::currentProfile()->book.chaptersOpened[1] = true;
        for (int i = 0; i < 13; i++) {
            const auto gate = Write(alphabet.vowels[i % alphabet.vowels.size()]);
            // Rounds 0 to 9 must ask for one letter and rounds 10 to 12 for two, though each is
            // opened with a single entry of the vowels. The length is counted in code points, so
            // an accented vowel is still 1.
            EXPECT_EQ(Unicode::Length(curriculum().writingLockResults.back()->solution),
                      i < 10 ? 1 : 2);
            TraceStroke(*this, 1);
            Finish(gate);
        }
    }
}

TEST_F(WritingLockTest, TheKeyholeScreenOpensWhenItsDotsAreTouchedInOrder) {
    StartLocks();
    Object listener;
    std::vector<bool> updates;
    LockScreen::On_LockUpdate.Subscribe(&listener, [&](bool solved) { updates.push_back(solved); });

    Tap("Dots");
    // A tap straight after opening sends no update. The second, half a second later, leaves; the
    // final list of false and true shows that the two taps together sent a single false.
    Tap({0.05f, 0.9f});
    EXPECT_THAT(updates, testing::IsEmpty());
    RunFor(0.5);
    Tap({0.05f, 0.9f});

    Tap("Dots");
    const auto keyhole = SceneObject::FindAny<Keyhole>();
    const auto touch = [&](const Ref<SceneObject>& dot) {
        Tap(Target::AtScreenPoint(dot->position2D()));
    };
    touch(keyhole->lockCheckpoints.back());
    EXPECT_FALSE(keyhole->lockCheckpoints[1]->activeSelf());
    EXPECT_TRUE(keyhole->previewOverlay->activeInHierarchy()) << "A dot out of turn is no start";
    touch(keyhole->lockCheckpoints.front());
    EXPECT_FALSE(keyhole->previewOverlay->activeSelf());
    // The first dot has been touched already and began the drawing, so the rest follow in order
    // from the second.
    std::ranges::for_each(keyhole->lockCheckpoints | std::views::drop(1), touch);
    // Searches afresh at every call, since the sparks found before the wait must be gone after it.
    const auto sparks = [] { return SceneObject::FindAll<SparkAnimation_02>(); };
    ASSERT_FALSE(sparks().empty());
    for (const auto& spark : sparks())
        EXPECT_EQ(spark->sceneObject()->parent()->name, "Effect Camera");
    RunFor(0.85);
    EXPECT_TRUE(sparks().empty()) << "The effects are cleared as the shackle rises";
    // With the 0.85 s above this makes 3 s from the last dot, by which time the update must have
    // come.
    RunFor(2.15);
    EXPECT_THAT(updates, testing::ElementsAre(false, true));
    EXPECT_EQ(curriculum().numberOfLocksOpenedSuccessfully, 1);
}

TEST_F(WritingLockTest, TheKeyholeScreensEffectsTakeItsColourAndCoverWhatTheGameCameraSees) {
    StartLocks();
    Tap("Dots");
    const auto keyhole = SceneObject::FindAny<Keyhole>();
    const auto effects = UIEffectCamera::current;
    ASSERT_TRUE(effects);
    EXPECT_EQ(effects->fillColor, keyhole->fillColor);
    for (const auto& effect : {effects->fireEffect, effects->magicEffect}) {
        ASSERT_TRUE(effect);
        EXPECT_THAT(effect->settings.colors, testing::ElementsAre(keyhole->fillColor));
    }

    // The layer has no camera of its own: its canvas's view converts for it.
    const auto controller = CameraController::current();
    const Ref<Camera> camera = controller ? controller->camera() : Camera::main();
    ASSERT_TRUE(camera);
    // These are fractions of the screen. On one of 1000 by 800, (0.2, 0.8) is pixel (200, 640); it
    // goes out to the world through the game camera and must come back to within a pixel through
    // the effect layer.
    for (const Vec2 seen : {Vec2(0.5f, 0.5f), Vec2(0.2f, 0.8f), Vec2(0.9f, 0.1f)}) {
        const Vec3 world = camera->ScreenToWorld(Vec3(seen * Screen::size(), 0));
        effects->MoveFireEffect(effects->TranslateFromCameraToCamera(world, *camera));
        const Vec2 drawnAt = UiRect::Of(effects->fireEffect->sceneObject())->LocalToScreen({});
        EXPECT_NEAR(drawnAt.x, seen.x * Screen::width(), 1) << seen.x;
        EXPECT_NEAR(drawnAt.y, seen.y * Screen::height(), 1) << seen.y;
        EXPECT_EQ(effects->fireEffect->sceneObject()->position().z, UIEffectCamera::effectDepth);
    }
    const Vec3 corner = effects->TranslateScreenPositionToEffectPosition({-1, 2});
    EXPECT_EQ(corner, effects->TranslateScreenPositionToEffectPosition({0, 1}))
        << "A place beyond the screen is held to its edge";

    effects->MoveMagicEffectToStart();
    EXPECT_EQ(effects->fireEffect->sceneObject()->localPosition(),
              Vec3(effects->startPos, UIEffectCamera::effectDepth));
}

TEST_F(WritingLockTest, TheReachFollowsTheLetterScaleAndTheCameraZoom) {
    StartLocks();
    // A camera zoomed in to a fifth of the reference view shrinks the reach to a fraction.
    const auto controller = CameraController::current();
    const Ref<Camera> camera = controller ? controller->camera() : Camera::main();
    ASSERT_TRUE(camera);
    // Set before the lock opens, so that the letter is laid out under this zoom.
    camera->orthographicSize = 1;
    Write("i");
    const float letterScale = Target::Find("Drawing Region/Text")->localScale().x;
    // A letter scale of 2 gives 0.4, while 5 or more gives 1: the reach shrinks with the view but
    // never grows past its full size.
    EXPECT_FLOAT_EQ(character->workingScaleFactor(), std::min(1.f, letterScale / 5));
    const float reach = Character::acceptedDistanceFromPoint * character->workingScaleFactor();
    ASSERT_LT(reach, 0.35f * Constants::unit) << "Too loose to tell from the fixed radius";

    const Path path = character->path();
    FingerDown(character);
    RunFrames();
    // The direction from point 1 to point 2, turned by a right angle. Moving along it changes the
    // distance to point 1 without advancing along the stroke. The two points must differ, or there
    // is no direction to normalise.
    const Vec2 across =
        glm::normalize(Vec2(path[2].point.y - path[1].point.y, path[1].point.x - path[2].point.x));
    Slide(path[1].point + across * (1.3f * reach));
    EXPECT_EQ(character->targetIndex(), 1) << "Beside the point, out of reach";
    Slide(path[1].point + across * (0.7f * reach));
    // At least 2, because a single move may take in more than one point.
    EXPECT_GE(character->targetIndex(), 2);
    FingerUp();
}

TEST_F(WritingLockTest, AStraightenedStrokeIsAsWideAsTheLetterScaleAsksWithinBounds) {
    StartLocks();
    // The width is 48 times the scale, held between 48 and 54: 0.4 would give 19.2 and is raised
    // to 48, 1.1 gives 52.8, and 2 would give 96 and is cut to 54.
    for (const auto [scale, width] :
         {std::pair{0.4f, 48.f}, {1.f, 48.f}, {1.1f, 52.8f}, {2.f, 54.f}}) {
        SCOPED_TRACE(scale);
        const auto gate = Write("i");
        const auto line = SceneObject::FindAny<Line>();
        static_cast<IMessageReceiver&>(*line).OnPostScaling(scale);
        const Path path = character->path();
        FingerDown(character);
        RunFrames();
        for (int i = 1; i <= 3; i++) Slide(path[i].point);
        FingerUp();
        RunFor(0.6);
        EXPECT_FLOAT_EQ(line->lines().front().thickness, width);
        Finish(gate);
    }
}

TEST_F(WritingLockTest, TheLineRendererJoinsItsSegmentsAndDrawsNothingForOnePoint) {
    StartLocks();
    Write("o");
    const auto renderer = AddRect(SceneObject::FindAny<Line>()->uiRect(), "Probe")
                              ->sceneObject()
                              ->Add<UIMultiLineRenderer>(4.f);
    using Join = UIMultiLineRenderer::JoinType;
    // Replaces the points of the current line and returns the renderer's mesh by reference, so
    // check one mesh before drawing the next.
    const auto draw = [&](std::vector<Vec2> points, Join join) -> const Mesh& {
        renderer->lineJoins = join;
        renderer->EditLine(renderer->current()).points = std::move(points);
        return renderer->mesh();
    };
    const auto corner = [](const Mesh& mesh, std::size_t i) {
        return Vec2(mesh.vertices.at(i).position);
    };

    EXPECT_TRUE(draw({{3, 3}}, Join::Bevel).vertices.empty());

    const Mesh& straight = draw({{0, 0}, {10, 0}}, Join::Bevel);
    ASSERT_EQ(straight.vertices.size(), 4u);
    // The width of 4 puts the corners 2 to either side of the line.
    EXPECT_EQ(corner(straight, 0), Vec2(0, -2));
    EXPECT_EQ(corner(straight, 2), Vec2(10, 2));
    for (const Vertex& vertex : straight.vertices)
        EXPECT_EQ(vertex.uv.x, 0.5f) << "Every segment takes the middle band";

    // The join quad between collinear segments has no area.
    const Mesh& collinear = draw({{0, 0}, {10, 0}, {20, 0}}, Join::Bevel);
    // Four corners for each of the two segments and four for the join, which comes first in the
    // list.
    ASSERT_EQ(collinear.vertices.size(), 12u);
    for (std::size_t i = 0; i < 4; i++) EXPECT_NEAR(corner(collinear, i).x, 10, 1e-3f);

    // A right turn: the mitre meets in one corner each side; the bevel fills the outer one.
    const Mesh& mitred = draw({{0, 0}, {10, 0}, {10, 10}}, Join::Miter);
    ASSERT_EQ(mitred.vertices.size(), 8u);
    // The first segment has its edges at y = -2 and 2, the second at x = 8 and 12. They cross at
    // (8, 2) and (12, -2), so both segments share these corners and no join quad is needed.
    EXPECT_EQ(corner(mitred, 2), Vec2(8, 2));
    EXPECT_EQ(corner(mitred, 3), Vec2(12, -2));
    EXPECT_EQ(corner(mitred, 4), Vec2(12, -2));
    EXPECT_EQ(corner(mitred, 5), Vec2(8, 2));
    const Mesh& bevelled = draw({{0, 0}, {10, 0}, {10, 10}}, Join::Bevel);
    ASSERT_EQ(bevelled.vertices.size(), 12u);
    EXPECT_EQ(corner(bevelled, 0), Vec2(8, 2)) << "The join starts at the inner corner";
    EXPECT_EQ(corner(bevelled, 1), Vec2(10, -2));
    EXPECT_EQ(corner(bevelled, 2), Vec2(12, 0));
    EXPECT_EQ(bevelled.bounds().min, Vec2(0, -2));
    EXPECT_EQ(bevelled.bounds().max, Vec2(12, 10));

    // Going straight back moves no corner, in either style.
    for (const Join join : {Join::Bevel, Join::Miter}) {
        const Mesh& back = draw({{0, 0}, {10, 0}, {0, 0}}, join);
        // Twelve for the mitre as well: the edges of a line that doubles back are parallel and
        // have no crossing to meet in, so it gets a join quad as the bevel does.
        ASSERT_EQ(back.vertices.size(), 12u);
        EXPECT_EQ(back.bounds().min, Vec2(0, -2));
        EXPECT_EQ(back.bounds().max, Vec2(10, 2));
    }

    renderer->Clear();
    renderer->AddPoint({0, 0});
    // Less than 1 from the last point kept, so it is dropped; the next one, exactly 1 away, stays.
    renderer->AddPoint({0.99f, 0});
    renderer->AddPoint({0, 1});
    EXPECT_EQ(renderer->lines().back().points, (std::vector<Vec2>{{0, 0}, {0, 1}}));
}

TEST(PenPathTest, AFaultyOneIsRefused) {
    // In turn: nothing at all, a line before any start, a start without its y, an unknown command,
    // a line that ends where it begins, and a curve with four of its six numbers.
    for (const char* path : {"", "L1 2", "M1", "M1 2X3", "M1 2L1 2", "M0 0C1 2 3 4"})
        EXPECT_THROW(BezierCurve::Parse(path), FormatError) << path;
}

}  // namespace
