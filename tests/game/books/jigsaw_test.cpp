/*
 * Plays single puzzles outside the book, and checks their difficulty, the fit of their crystals,
 * the order of letters and how they report their end. Show() puts a word on the table for a child
 * with a given number of stars, Drop() or Solve() plays it, and "results" collects what the puzzle
 * reports. The last test works on the older puzzle instead, which has its own scene and manager,
 * so it uses neither Show() nor Drop().
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/books/jigsaw/crystal_templates.h"
#include "game/books/jigsaw/jigsaw_crystal.h"
#include "game/books/jigsaw/jigsaw_setup.h"
#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/jigsaw_first/jigsaw_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"
#include "tests/game/books/book_test.h"
#include "tests/harness/child.h"
#include "tests/harness/target.h"

namespace {

using testing::ElementsAre;

class Jigsaw : public BookTest {
protected:
    void Show(const std::string& word, int stars) {
        // The scene is loaded on the first call only, so a test can show many words in a row. The
        // stars must be set before the puzzle starts, as they decide how many letters are loose.
        if (!JigsawV2::instance) {
            StartChild();
            OpenScene("Jigsaw");
        }
        Child().game.starsEarned = stars;
        results.clear();
        JigsawV2::Show(word, [this](bool complete) { results.push_back(complete); });
        RunFor(2);
    }
    static int LooseCount() {
        return std::ssize(SceneObject::FindAll<Tumo::Jigsaw::V2::JigsawCrystal>());
    }

    // One entry for each report since the last Show(). It is a member because the callback may
    // come long after Show() has returned.
    std::vector<bool> results;
};

// Below three stars one letter is loose, from three two, from six three, and at nine all five of
// "stamp". The ghost is gone from the second star on.
TEST_F(Jigsaw, StarsLetMoreLettersLooseAndOnlyBeginnersGetTheGhost) {
    for (const auto& [stars, loose] :
         {std::pair{0, 1}, {1, 1}, {2, 1}, {3, 2}, {6, 3}, {8, 3}, {9, 5}}) {
        SCOPED_TRACE(stars);
        Show("stamp", stars);
        EXPECT_EQ(LooseCount(), loose);
        EXPECT_EQ(!!Target::Find("Demonstration Crystal"), stars < 2);
        EXPECT_LT(Target(Puzzle().pieces[0]).ScreenPoint().y, 300);
    }
    // The pieces are listed in the order of the word, so positions that rise from left to right
    // would mean that they had not been shuffled.
    std::vector<float> across;
    for (const auto& piece : Puzzle().pieces) across.push_back(Target(piece).ScreenPoint().x);
    EXPECT_FALSE(std::ranges::is_sorted(across));
}

TEST_F(Jigsaw, ACrystalIsFittedToItsLetterBoxByItsScaler) {
    using namespace Tumo::Jigsaw::V2;
    Show("stamp", 9);
    const auto spawner = SceneObject::FindAny<CrystalSpawner>();
    const auto templates = Resources::Load<JigsawCrystalData>(JigsawCrystalData::resource);
    // The area a crystal takes up in its parent, with its scale applied: a rect of 100 by 50 at
    // scale 2 covers 200 by 100.
    const auto covered = [&](const Ref<SceneObject>& crystal) {
        const Rect own = UiRect::Of(crystal)->rect();
        return Rect::FromCenter(Vec2(crystal->localPosition()) + own.center(),
                                own.size() * Vec2(crystal->localScale()));
    };
    // Every crystal of the word covers its letter's box.
    for (int i = 0; i < 5; i++) {
        const Rect box = Puzzle().letterBounds[i];
        const Rect crystal = covered(Puzzle().pieces[i]->sceneObject());
        // If the larger of the two ratios is 1, the crystal meets its box in one direction and
        // does not exceed it in the other.
        EXPECT_NEAR(std::max(crystal.width() / box.width(), crystal.height() / box.height()), 1,
                    1e-3f)
            << i;
    }

    // It grows in the direction where it must grow more, and keeps its shape.
    const Rect box = Rect::FromCenter({40, -30}, {400, 100});
    const auto m = spawner->SpawnCrystal(templates->Get(U'm', Language::US_English), box);
    ASSERT_TRUE(m);
    const Rect fitted = covered(m);
    EXPECT_NEAR(fitted.center().x, 40, 1e-3f);
    EXPECT_NEAR(fitted.center().y, -30, 1e-3f);
    // The width has to grow more to fill a box of 400 by 100. The height takes the same scale and
    // ends up above 100.
    EXPECT_NEAR(fitted.width(), 400, 1e-2f);
    EXPECT_GT(fitted.height(), 100);
    EXPECT_EQ(m->localScale().x, m->localScale().y);
    // There is no crystal for a digit, so nothing is spawned.
    EXPECT_FALSE(spawner->SpawnCrystal(templates->Get(U'7', Language::US_English), box));

    struct Case {
        LetterScaler::Axis axis;
        bool uniform;
        float bias;
        Vec3 scale;
    };
    using enum LetterScaler::Axis;
    // All are scaled to (2, 3). A uniform scale on both axes takes the larger, 3; on one axis it
    // copies that axis to the other. The bias multiplies the result and also lands in z: 3 * 0.5
    // gives 1.5, with z at 0.5.
    for (const auto& [axis, uniform, bias, scale] : {
             Case{Both, false, 1, {2, 3, 1}},
             Case{Both, true, 1, {3, 3, 1}},
             Case{Horizontal, false, 1, {2, 1, 1}},
             Case{Horizontal, true, 1, {2, 2, 1}},
             Case{Vertical, false, 1, {1, 3, 1}},
             Case{Vertical, true, 0.5f, {1.5f, 1.5f, 0.5f}},
         }) {
        const auto scaler = m->Get<LetterScaler>();
        // Starts each case from 1, as an axis that is not scaled keeps what it had.
        m->SetLocalScale(1);
        scaler->scaleType = axis;
        scaler->uniform = uniform;
        scaler->scaleBias = bias;
        scaler->ScaleTo({2, 3});
        EXPECT_EQ(m->localScale(), scale) << static_cast<int>(axis) << uniform;
    }
    m->DestroyNow();
}

TEST_F(Jigsaw, ALetterOutOfTurnSitsForASecond) {
    Show("stamp", 3);
    // Slot 0 is still empty, so the second letter comes too early. It is still seated after 0.85
    // seconds and gone after 1.1, loose again like the other.
    Drop(1, 1);
    RunFor(0.85);
    EXPECT_TRUE(Puzzle().slots[1]->isSlotted());
    RunFor(0.25);
    EXPECT_FALSE(Puzzle().slots[1]->isSlotted());
    EXPECT_FALSE(Puzzle().slotted[1]);
    EXPECT_EQ(LooseCount(), 2);
}

TEST_F(Jigsaw, AnyLetterOfADueDigraphBringsItsPartner) {
    // The second "c" stands in for the first.
    for (const auto& [piece, slot] : {std::pair{0, 0}, {1, 1}, {3, 0}}) {
        SCOPED_TRACE(piece);
        Show("chick", 9);
        ASSERT_TRUE(Puzzle().ActiveGroupOf(0));
        AudioOutput::ClearHistory();
        Drop(piece, slot);
        EXPECT_EQ(Puzzle().nextAvailableSlot(), 2);
        EXPECT_EQ(TimesHeard("phonic"), 1);
    }
}

// Covers doubled letters, punctuation, a word with no letter at all, and letters outside ASCII.
// Each round must report success exactly once.
TEST_F(Jigsaw, AwkwardWordsCanBeFinishedAtEveryDifficulty) {
    for (const char* word :
         {"little", "sneezes", "again", "takes", "yo-yo!", "-", "Größenwahnsinn"}) {
        for (const int stars : {0, 3, 6, 9}) {
            SCOPED_TRACE(fmt::format("{} with {} stars", word, stars));
            Show(word, stars);
            ASSERT_TRUE(Solve());
            EXPECT_THAT(results, ElementsAre(true));
        }
    }
}

TEST_F(Jigsaw, TheAutomaticPlayerSolvesOnePuzzleAndReportsOnce) {
    Show("little", 0);
    int reports = 0;
    // Switched on for one puzzle only: the next must still wait for its first letter after two
    // seconds, and the count must stay at 1.
    JigsawV2::EnableAI([&] { reports++; });
    ASSERT_TRUE(RunUntil([] { return !JigsawV2::isShowing(); }));
    Show("stamp", 0);
    EXPECT_EQ(Puzzle().nextAvailableSlot(), 0);
    EXPECT_EQ(reports, 1);
}

TEST_F(Jigsaw, TheFirstPuzzleTakesConsonantsInOrderAndReadsAWordThatItsDictionaryLacks) {
    StartChild()->game.starsEarned = 3;
    OpenScene("FirstJigsaw");
    const auto puzzle = Tumo::Obsolete::Jigsaw::V1::JigsawManager::instance();
    const auto drop = [&](const std::string& letter) {
        // Leaves time for the scene or the previous letter to settle before the next drag.
        RunFor(2.5);
        Drag("Crystal " + letter,
             Target::AtScreenPoint(Target("Container/" + letter).ScreenPoint()));
    };
    // Too early, since "f" comes first. The same crystal must still be there to be dragged in its
    // turn.
    drop("r");
    EXPECT_FALSE(puzzle->IsFirstLetterSolved());
    for (const char* letter : {"f", "r", "g"}) drop(letter);
    EXPECT_TRUE(RunUntil([&] { return !puzzle->IsShowing(); }));
}

}  // namespace
