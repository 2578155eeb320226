/*
 * Checks the cards that achievements earn, both as rewards that interrupt a level and as a table
 * where earned cards are turned over. In a level, tests raise game events and follow the card
 * through RewardUI while the level stands suspended. For the table they set progress first and
 * open the scene afterwards, so that it is laid out from that progress. Screen points given as
 * fractions are taps on no particular object, and many checks depend on how long the animations
 * last, so the waits are not free to change.
 */
#include <set>

#include "game/foundation/event_helper.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/level/verozero/verozero.h"
#include "game/rewards/achievements/achievement.h"
#include "game/rewards/achievements/achievement_manager.h"
#include "game/rewards/cards/card.h"
#include "game/rewards/cards/reward_ui.h"
#include "game/rewards/table/card_flip.h"
#include "game/rewards/table/dummy_card.h"
#include "game/rewards/text/text_animations.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/ui_particles.h"
#include "tests/game/rewards/rewards_test.h"
#include "tests/harness/level_start.h"

namespace {

using namespace Tumo::UI::AchievementCards;
using Tamrion::Achievements::AchievementManager;
using Tamrion::Helpers::EventHelper;
using State = UIDummyCard::State;
using CardsTest = RewardsTest;

// The achievement's id is also the name of the card's object, as in "Cards.Stars.1". The card is
// looked up at each call, so the helper still works after the scene has been opened anew.
Ref<UIDummyCard> OnTable(const char* id) {
    return Target::Find(id)->Get<UIDummyCard>();
}

// Particles still in the air are what counts, so this has to be asked soon after the burst.
bool ConfettiFlies() {
    return Target::Find("Confetti")->Get<UiParticles>()->particleCount() > 0;
}

TEST_F(CardsTest, EveryCardHasItsPictureTitleAndSentences) {
    // The number of cards depends on the language: Norwegian has four more than US English. The
    // app is started afresh for each, so nothing is carried over.
    for (const auto& [language, count] :
         {std::pair{Language::US_English, 33}, {Language::Norwegian, 37}}) {
        StartApp();
        StartChild(language);
        OpenScene("Achievement Table");
        RunFor(1);
        const auto cards = SceneObject::FindAll<UIDummyCard>();
        EXPECT_EQ(std::ssize(cards), count);
        for (const auto& card : cards) {
            // The id is printed on failure, since the loop alone would not tell which card lacks
            // its picture or sentence.
            EXPECT_TRUE(card->achievement->GetPicture()) << card->achievement->id();
            EXPECT_TRUE(card->achievement->GetSentence()) << card->achievement->id();
        }
    }
}

TEST_F(CardsTest, CardsFreezeALevelUntilTheLastIsTappedAway) {
    StartChild(Language::US_English, {.getsRewardCards = true});
    StartLevel(*this, "Mossy Hollow", MissionWith({"dog"}));
    const auto dora = SceneObject::FindAny<Verozero>();
    // Two cards come due at once, one for the star and one for the first chapter, which puts the
    // second in a queue behind the first.
    EventHelper::onStarCollected.Raise();
    EventHelper::onChapterComplete.Raise(1);
    // The suspension of the verozero is the sign that the level is frozen.
    ASSERT_TRUE(RunUntil([&] { return dora->isSuspended(); }, 2));

    const auto card = RewardUI::instance->animation->card;
    const auto title = card->titleAnimation->sceneObject();
    RunFor(0.5);
    EXPECT_TRUE(card->back->activeSelf());
    EXPECT_EQ(title->localScale(), Vec3(0)) << "The title waits for the card to turn";
    RunFor(0.6);
    // The tap is in a corner, away from the card, and turns it all the same.
    Tap({0.1f, 0.1f});
    EXPECT_TRUE(ConfettiFlies());
    // The title is caught as soon as it has any size, while it is still more than 90 degrees from
    // level. By the time the first word lights up it must be full size and straight.
    ASSERT_TRUE(RunUntil([&] { return title->localScale().x > 0; }, 2));
    EXPECT_GT(std::abs(title->localAngle()), 90) << "It comes in turning";
    ASSERT_TRUE(RunUntil([&] { return card->words.at(0)->isLit(); }, 4));
    EXPECT_TRUE(card->front->activeSelf());
    EXPECT_NEAR(title->localScale().x, 1, 1e-4f);
    EXPECT_NEAR(title->localAngle(), 0, 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return card->words.at(1)->isLit(); }, 3));
    // The words light up one after the other as they are read, so by now the two sounds add up to
    // two.
    EXPECT_EQ(Heard("first") + Heard("star"), 2);

    // This tap sends away the first card. The level must stay frozen, since the chapter's card
    // follows.
    Tap({0.1f, 0.1f});
    RunFor(2);
    EXPECT_TRUE(dora->isSuspended());
    EXPECT_TRUE(Target::Find("Line/Chapter"));
    // With the queue empty after this card, the level runs again within half a second.
    Tap({0.1f, 0.1f});
    RunFor(0.5);
    EXPECT_FALSE(dora->isSuspended());
    EXPECT_FALSE(RewardUI::isShowing());
}

TEST_F(CardsTest, ACardThatComesDueBehindTheCurtainWaitsForItToOpen) {
    StartChild(Language::US_English, {.getsRewardCards = true});
    StartLevel(*this, "Mossy Hollow", MissionWith({"dog"}));
    const auto& curtain = TransitionManager::instance;
    ASSERT_TRUE(curtain);
    // The level begins with the curtain's own opening; closing it before that has ended would mix
    // the two movements.
    ASSERT_TRUE(RunUntil([&] { return !curtain->IsActive(); }, 5));
    curtain->Close(0.5f);
    EventHelper::onStarCollected.Raise();
    // Three seconds is longer than the two in which a card comes in elsewhere in these tests, so a
    // card that is still absent is being held back and not just slow.
    RunFor(3);
    // The scene may be on its way out, and the card's page is large.
    const auto card = RewardUI::instance->animation->sceneObject();
    EXPECT_FALSE(card->activeSelf()) << "A card came in behind the curtain";

    // The event is not raised again, so the card that appears is the one that waited.
    curtain->Open(0.5f);
    EXPECT_TRUE(RunUntil([&] { return card->activeSelf(); }, 2));
}

// While a card shows, every page of art that it draws from is on the graphics card whole, beside
// all that the scene under it holds: those pages hold little but what the card draws, whichever
// card it is.
TEST_F(CardsTest, ACardDrawsFromPagesThatHoldLittleBesidesItsOwnArt) {
    StartChild(Language::US_English, {.getsRewardCards = true});
    StartLevel(*this, "Mossy Hollow", MissionWith({"dog"}));
    const auto animation = RewardUI::instance->animation;
    // These are the sprites that do not depend on the achievement: the images of the card's own
    // layout and the confetti. They are gathered once and copied for each card.
    std::vector<Sprite> paper;
    // No card is showing yet, so inactive images have to be included.
    for (const auto& image : animation->sceneObject()->GetAllInChildren<Image>(Inactive::Include)) {
        if (image->sprite()) paper.push_back(image->sprite());
    }
    for (const auto& cannon : animation->confetti) paper.push_back(cannon->settings.sprite);
    // A search that found next to nothing would make the comparison below meaningless.
    ASSERT_GE(paper.size(), 5u);

    const auto pixels = [](Vec2 size) { return static_cast<double>(size.x) * size.y; };
    int cards = 0;
    for (const auto& achievement : AchievementManager::data().all()) {
        // Achievements that the child's language does not support never show a card. The count at
        // the end, 33, is the same as that of the table in US English.
        if (!achievement->isSupported()) continue;
        ++cards;
        std::vector<Sprite> drawn = paper;
        drawn.push_back(achievement->GetPicture());
        // As a set, it counts a page once however many sprites lie on it.
        std::set<std::shared_ptr<Texture>> pages;
        double own = 0;
        for (const Sprite& sprite : drawn) {
            const Vec2 size(sprite.texture()->width(), sprite.texture()->height());
            // The uv size is the share of the page that a sprite covers. A sprite of 0.5 by 0.25
            // on a page of 1024 by 1024 makes 512 by 256, or 131072 pixels. The absolute value
            // keeps a mirrored uv from giving a negative area.
            own += pixels(glm::abs(sprite.uv().size()) * size);
            pages.insert(sprite.texture());
        }
        double held = 0;
        for (const auto& page : pages) held += pixels(Vec2(page->width(), page->height()));
        // The art must fill more than half of its pages. The sprite in the example above, alone on
        // its page, fills an eighth of it and would fail.
        EXPECT_LT(held, 2 * own) << achievement->id() << " draws from " << pages.size()
                                 << " pages of " << held / 1e6 << " million pixels";
    }
    EXPECT_EQ(cards, 33);
}

TEST_F(CardsTest, ARewardCardFindsAWordAmongTheFurnitureAndTheTableLeavesItOut) {
    // Card titles are narrated with the cards; a word that only a piece of furniture names
    // is found by the reward card alone.
    const auto readAsFurniture = [&](const Ref<Card>& card) {
        // The words may be created later than the card itself, so both the turned front and a
        // first word are waited for before at(0).
        EXPECT_TRUE(
            RunUntil([&] { return card->front->activeInHierarchy() && !card->words.empty(); }, 4));
        const auto word = card->words.at(0);
        // The first word is overwritten with one that belongs to furniture, and then read as if it
        // had been tapped.
        word->text->SetText("Telescope");
        // Heard counts from earlier on, so the difference is what this one reading added.
        const int before = Heard("telescope");
        word->Read();
        RunFor(0.1);
        return Heard("telescope") - before;
    };
    StartChild(Language::US_English, {.getsRewardCards = true});
    StartLevel(*this, "Mossy Hollow", MissionWith({"dog"}));
    EventHelper::onStarCollected.Raise();
    ASSERT_TRUE(RunUntil([] { return RewardUI::isShowing(); }, 2));
    // The reward card finds the recording. The same word on a card opened from the table, further
    // down, gives 0.
    EXPECT_EQ(readAsFurniture(RewardUI::instance->animation->card), 1);

    // The stars are set before the table opens, so that the first card lies ready to be turned.
    StartChild()->achievements.trackables.Collect_Stars.Set(12);
    OpenScene("Achievement Table");
    RunFor(3);
    Tap("Cards.Stars.1");
    ASSERT_TRUE(RunUntil([] { return CardFlip::isShowing(); }, 1));
    const auto close = SceneObject::FindAny<UIAchievementCard>();
    ASSERT_TRUE(close);
    EXPECT_EQ(readAsFurniture(close->card), 0);
}

TEST_F(CardsTest, AnEarnedCardIsTurnedOnceAndBringsInTheNext) {
    StartChild()->achievements.trackables.Collect_Stars.Set(12);
    OpenScene("Achievement Table");
    // The card's height above the table is -z, so it is caught here more than ten units up, on its
    // way in. The second card is earned as well but must still wait for its turn.
    ASSERT_TRUE(RunUntil(
        [] { return OnTable("Cards.Stars.1")->body->sceneObject()->localPosition().z < -10; }, 3));
    EXPECT_EQ(OnTable("Cards.Stars.2")->state, State::ReadyToEnter);
    RunFor(1);
    Tap("Cards.Stars.1");
    RunFor(1);
    EXPECT_TRUE(ConfettiFlies());
    // The narration is pinned to a narrow window: silent 3.7 seconds after the tap that turned the
    // card, and heard by 4.2.
    RunFor(2.7);
    EXPECT_EQ(Heard("first"), 0);
    RunFor(0.5);
    EXPECT_EQ(Heard("first"), 1);

    // While a card is held up, the button closes the card and leaves the table open, as the checks
    // on the table's cards show.
    Tap("Back Button");
    RunFor(1);
    EXPECT_FALSE(CardFlip::isShowing());
    EXPECT_EQ(OnTable("Cards.Stars.2")->state, State::ReadyToFlip);
    Tap("Cards.Stars.2");
    RunFor(1);
    // A tap beside the card closes it too, like the button did.
    Tap({0.9f, 0.5f});
    RunFor(1);
    EXPECT_EQ(OnTable("Cards.Stars.3")->state, State::FaceDown);

    // The turned card must come back face up from the save alone.
    RestartIn("Achievement Table");
    EXPECT_TRUE(
        OnTable("Cards.Stars.1")->sceneObject()->GetInChildren<Card>()->front->activeSelf());
    EXPECT_EQ(OnTable("Cards.Stars.4")->state, State::ShadowOnly);
    // The third card came in but was not turned, so two ids are recorded, not three.
    EXPECT_EQ(Child().achievements.flippedCardIDs.size(), 2u);
}

TEST_F(CardsTest, TheTableShowsWholeShelvesAndItsArrowBringsInTheNextUntilTheLast) {
    // This is the smallest rectangle around the cards of the last set. Achievements without a card
    // on the table are skipped, and value() throws if none was found. It is measured anew at each
    // call, since the table scrolls.
    const auto lastShelf = [] {
        std::optional<Rect> shelf;
        for (const auto& achievement :
             AchievementManager::data().achievementSets.back().achievements) {
            if (const auto card = Target::Find(achievement->id())) {
                const Rect rect = Target(card).ScreenRect();
                shelf = shelf ? shelf->Including(rect) : rect;
            }
        }
        return shelf.value();
    };
    const auto arrowAlpha = [] { return Target::Find("More Below")->Get<CanvasGroup>()->alpha(); };
    for (const Vec2 size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        StartApp();
        StartChild();
        // The resize comes before the scene opens, so the table is laid out for that shape.
        Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        OpenScene("Achievement Table");
        RunFor(2);
        const Rect screen({}, size);
        // Screen y grows upwards from 0 at the foot, so a negative minimum means that the last
        // shelf reaches below the screen. Without that there would be nothing to scroll to.
        ASSERT_LT(lastShelf().min.y, 0) << "The table fits the screen; no sign is needed";
        for (const auto& mat : SceneObject::FindAll<Image>()) {
            if (mat->sceneObject()->name != "Mat") continue;
            const Rect shelf = Target(mat->sceneObject()).ScreenRect();
            // A mat from -40 to 100 is cut by the foot and fails; one from -300 to -10 is wholly
            // out of view and passes.
            EXPECT_FALSE(shelf.min.y < 0 && shelf.max.y > 0) << "A shelf is cut by the foot";
        }

        const Rect arrow = Target("More Below/Arrow").ScreenRect();
        EXPECT_TRUE(screen.Contains(arrow.min) && screen.Contains(arrow.max));
        // On a screen 720 high, the arrow must be at least 60 pixels tall.
        EXPECT_GE(arrow.height(), size.y / 12);
        EXPECT_EQ(arrowAlpha(), 1);
        const Rect groove = Target("Groove").ScreenRect();
        Rect thumb = Target("Groove/Thumb").ScreenRect();
        EXPECT_TRUE(screen.Contains(groove.min) && screen.Contains(groove.max));
        // The thumb touches the top of its groove while the table is at its top, and must reach
        // the bottom once the last shelf is in view.
        EXPECT_NEAR(thumb.max.y, groove.max.y, 1);
        EXPECT_LT(thumb.height(), groove.height() / 2);
        // The thumb takes no touches: a knock or a drag there lands on the table's planks.
        EXPECT_EQ(Target::AtScreenPoint(thumb.center()).Touched()->name, "Wood");

        // Each tap on the arrow brings in shelves that were out of view.
        const int shelves = std::ssize(AchievementManager::data().achievementSets);
        for (int taps = 0; taps < shelves && lastShelf().min.y < 0; taps++) {
            const float before = lastShelf().min.y;
            Tap("More Below/Arrow");
            RunFor(1);
            // A tap has to raise the table by more than a quarter of the screen, 180 pixels at
            // this height.
            EXPECT_GT(lastShelf().min.y, before + size.y / 4);
        }
        const Rect shelf = lastShelf();
        EXPECT_TRUE(screen.Contains(shelf.min) && screen.Contains(shelf.max));
        EXPECT_EQ(arrowAlpha(), 0);
        // The rectangle is a copy taken before the scrolling, so it has to be measured again. The
        // groove stays where it was.
        thumb = Target("Groove/Thumb").ScreenRect();
        EXPECT_NEAR(thumb.min.y, groove.min.y, 1);
        // Faded, it takes no touches either.
        EXPECT_EQ(Target::AtScreenPoint(arrow.center()).Touched()->name, "Wood");
    }
}

TEST_F(CardsTest, TwoFingersKnockHarderThanOne) {
    StartChild();
    OpenScene("Achievement Table");
    RunFor(2);
    struct Effect {
        float height = 0;
        double shakeSeconds = 0;
    };
    // The fingers go down together at the right edge, each a tenth of the screen above the one
    // before, and are lifted together after heldSeconds. The card and the camera are then watched
    // for 90 frames.
    const auto knock = [&](int fingers, double heldSeconds) {
        for (int i = 0; i < fingers; i++) FingerDown({0.95f, 0.5f + 0.1f * i}, i);
        RunFor(heldSeconds);
        for (int i = 0; i < fingers; i++) FingerUp(i);
        Effect effect;
        for (int frame = 0; frame < 90; frame++) {
            RunFrames();
            // Height is -z, and the greatest value over the frames is kept.
            effect.height = std::max(
                effect.height, -OnTable("Cards.Stars.1")->body->sceneObject()->localPosition().z);
            // The camera rests at the origin. The last frame that finds it elsewhere sets the
            // length of the shaking, and later still frames leave that value alone.
            if (glm::length(Camera::main()->sceneObject()->position()) > 1e-4f)
                effect.shakeSeconds = frame * frameSeconds;
        }
        return effect;
    };
    // A finger held for 0.4 seconds is no knock, and the card does not stir at all.
    EXPECT_EQ(knock(1, 0.4).height, 0);
    const Effect tap = knock(1, 0.1), slam = knock(2, 0.1);
    EXPECT_GT(tap.height, 9);
    EXPECT_GT(slam.height, tap.height);
    EXPECT_NEAR(slam.shakeSeconds, 1, 0.1);
}

TEST_F(CardsTest, AnOldSaveIsRebuiltWithoutCardsAndCountsTheTriosHouseOnce) {
    StartChild(Language::Norwegian);
    Child().game.starsEarned = 12;
    Child().houses.zuruDizoZavo.houseUnlocked = true;
    // This marks the achievements as absent from the save, so the next start has to rebuild them
    // from older fields such as starsEarned. The save must succeed for the restart to see it.
    Child().achievements.isMissing = true;
    ASSERT_TRUE(Child().Save());
    RestartIn("MapScene");
    EXPECT_EQ(Child().achievements.trackables.Collect_Stars.Get(), 12);
    // The one flag for the trio's house counts as one house, not as three.
    EXPECT_EQ(Child().achievements.trackables.UnwrapHouses.Get(), 1);
    EXPECT_FALSE(RewardUI::isShowing());

    ExpectError("Potential double initialization");
    // The second call is meant to be refused with the expected error. The next star then makes 13;
    // a second set of listeners would make it 14.
    AchievementManager::Initialize();
    EventHelper::onStarCollected.Raise();
    EXPECT_EQ(Child().achievements.trackables.Collect_Stars.Get(), 13);
}

}  // namespace
