/*
 * Takes a word of the story from blank to coloured button to plain text, by what the child's save
 * says of it. On enabling, the button looks up its record, derives currentState_ from it and shows
 * the object that fits. A click then acts by that state: a refusal, a jigsaw, or a reading aloud.
 * A completed jigsaw leads to Complete, which writes the save and counts the star at once, while
 * ExplodeAnimation changes the looks and sends the star off afterwards.
 */
#include "game/books/words/puzzle_button.h"

#include "game/books/book_feedback.h"
#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/reader/book_manager.h"
#include "game/books/reading/book_reading_manager.h"
#include "game/books/words/word_rewards.h"
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/sounds.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/foundation/config/build_variation.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/numbers/color_extensions.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/verozero/sfx.h"
#include "game/rewards/flights/coin_award_ui.h"
#include "game/rewards/text/text_animations.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_progress.h"
#include "game/save/records/book_word.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/save_manager.h"
#include "platform/async/wait.h"
#include "platform/core/color.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/text/text_style.h"
#include "platform/text/unicode.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/theme.h"

using Tamrion::Helpers::EventHelper;
using Tumo::Jigsaw::V2::JigsawV2;

namespace {

constexpr float undersideVibrance = -50;
constexpr float shortestShakePause = 4, longestShakePause = 6;
constexpr float shakeDegrees = 4, shakeSeconds = 0.05f;
constexpr int shakeCount = 4;
constexpr float silentReadSeconds = 0.5f;
constexpr float explodeDelay = 0.15f, explodeScale = 1.5f, explodeSeconds = 0.4f;

// Holds no button, so it does not matter whether the word is still there when its star lands.
// Without a counter the landing has no effect.
void OnStarArrived() {
    if (BookStarCounterUI::instance) BookStarCounterUI::instance->UpdateCounter();
}

}  // namespace

// The button's label must have its text by now, since the length of that text decides whether a
// record is looked up at all.
void PuzzleButton::OnEnable() {
    if (!isSingleLetter()) bookWord_ = BookWordManager::GetBookWordByGUID(guid, CurrentLanguage());
    UpdateState();
    BookManager_2::instance()->RegisterPuzzleButton(this);
}

// A reading cut short gets its colours back here. The shake is killed because UpdateState starts a
// new one for a found word at the next enabling.
void PuzzleButton::OnDisable() {
    FinishReadRoutine();
    shakeSequence_.Kill();
}

const std::string& PuzzleButton::GetWordWithoutPunctuation() const {
    return buttonTextMesh->text();
}

Color PuzzleButton::GetPuzzleButtonVowelColor() const {
    return buttonImage->color();
}

// Counts characters, not bytes: "I" gives 1 and passes, "to" gives 2 and does not. An empty text
// passes too.
bool PuzzleButton::isSingleLetter() const {
    return Unicode::Length(GetWordWithoutPunctuation()) < 2;
}

std::shared_ptr<BookProgress> PuzzleButton::progress() const {
    return bookWord_ ? BookWordManager::GetBookProgressByGUID(guid, *SaveManager::currentProfile())
                     : nullptr;
}

// Asks the save, not currentState_. A word of one letter has no record, so this is false for it
// although GetSolved is true.
bool PuzzleButton::CheckIfSolved() const {
    const auto record = progress();
    return record && record->isSolved();
}

// A record that is neither solved nor tagged leaves currentState_ as it was, which is Hidden for a
// new button. Solved is tested first, so a tag left on a solved word does not turn it back into a
// button.
void PuzzleButton::UpdateState() {
    const auto record = progress();
    if (isSingleLetter() || (record && record->isSolved())) {
        currentState_ = PuzzleButtonState::Solved;
    } else if (record && !record->finderTag().empty()) {
        currentState_ = PuzzleButtonState::Found;
        const Color color = VerozeroHelper::GetColorByVerozeroKey(record->finderTag());
        buttonImage->SetColor(color);
        buttonBackground->SetColor(ColorExtensions::AdjustVibrance(color, undersideVibrance));
        StartShaking();
    }
    ShowState();
}

void PuzzleButton::ShowState() {
    curl->sceneObject()->SetActive(currentState_ == PuzzleButtonState::Hidden);
    face->SetActive(currentState_ == PuzzleButtonState::Found);
    behindButtonTextMesh->sceneObject()->SetActive(GetSolved());
}

// The pause is drawn once, as the sequence is built, so a button keeps its own rhythm through the
// loops and two buttons seldom shake in step.
void PuzzleButton::StartShaking() {
    const TweenSequence shake = Tween::Sequence(this);
    shake.AppendInterval(Random::Range(shortestShakePause, longestShakePause))
        .AppendCallback([this] {
            // The shake itself runs on while the page is closed or a jigsaw covers it; just the
            // sound is held back.
            if (BookManager_2::instance()->IsOpenAt(parentPage) && !JigsawV2::isShowing())
                AudioClipManager::Play(Sounds::Book_PuzzleButtonShakes);
        });
    // Eight turns of 0.05 s go to -4, 4, -4 and so on, and end at 4 degrees. The closing turn
    // covers half the distance, from 4 to 0, in half the time, so the speed stays the same and the
    // next loop starts level.
    for (int i = 0; i < 2 * shakeCount; i++)
        shake.Append(Tween::LocalRotate(face, i % 2 ? shakeDegrees : -shakeDegrees, shakeSeconds));
    shakeSequence_ =
        shake.Append(Tween::LocalRotate(face, 0.f, shakeSeconds / 2)).SetLoops(Tween::forever);
}

// Killing the sequence can leave the face in mid-swing, so its angle is set back by hand.
void PuzzleButton::StopShaking() {
    shakeSequence_.Kill();
    face->SetLocalAngle(0);
}

void PuzzleButton::OnClick() {
    if (currentState_ == PuzzleButtonState::Hidden) {
        SFX::CantReadResponse();
        Bounce(sceneObject(), 0.2f);
    } else if (currentState_ == PuzzleButtonState::Found) {
        // The button may be gone by the time the jigsaw closes, hence the check of self. Closing
        // it unsolved changes nothing.
        JigsawV2::Show(
            GetWordWithoutPunctuation(),
            [self = Ref<PuzzleButton>(this)](bool complete) {
                if (self && complete) self->Complete();
            },
            this);
    } else if (Globals::currentBuildVariation()->repeatablePuzzleButtons && !isSingleLetter()) {
        // The empty callback keeps a repeated puzzle from reaching Complete, so it earns no second
        // star.
        JigsawV2::Show(GetWordWithoutPunctuation(), {});
    } else {
        // A click during a reading ends that one first, and the word starts over.
        FinishReadRoutine();
        readRoutine_ = StartRoutine(ReadWord());
    }
}

// The colours stay inverted for as long as the narration lasts, or for 0.5 s if the word has no
// clip. The normal end goes through FinishReadRoutine, just as an interruption does.
Routine PuzzleButton::ReadWord() {
    BookReadingManager::StartReading({});
    const auto clip =
        Audio::AssetBundleSounds::Narrator::Words::TryFind(GetWordWithoutPunctuation());
    InvertColor(true);
    background->SetEnabled(true);
    co_await RealSeconds(clip ? Narrate(clip) : silentReadSeconds);
    FinishReadRoutine();
}

void PuzzleButton::FinishReadRoutine() {
    if (!readRoutine_.isRunning()) return;
    InvertColor(false);
    background->SetEnabled(false);
    readRoutine_.Stop();
}

void PuzzleButton::InvertColor(bool invert) {
    // Read out, the word is in plain white on black; it has had its moment of gold.
    if (invert) Gild(false);
    behindButtonTextMesh->SetColor(invert ? Color::white : Theme::ink);
}

// The rim keeps the letters apart from the paper while the shine whitens them.
void PuzzleButton::Gild(bool gilded) {
    constexpr float rimWidth = 0.06f;
    // The label's whole style is fetched and set again, so that everything but the outline
    // survives.
    TextStyle style = behindButtonTextMesh->style();
    style.outline =
        gilded ? std::optional(TextStyle::Outline{.color = Theme::softInk, .width = rimWidth})
               : std::nullopt;
    behindButtonTextMesh->SetStyle(style);
    if (gilded) {
        goldenAnimation->Activate();
    } else {
        goldenAnimation->Deactivate();
    }
}

// Call it once for a word, as each call counts a star. The profile is saved after CountStar, so
// the new totals go into the same save as the word.
void PuzzleButton::Complete() {
    // First, so that whoever saves on hearing of the star saves the word with it.
    const auto record = progress();
    if (record) record->SetSolved();
    CountStar();
    if (bookWord_) {
        // Set before the event, so that listeners find GetSolved true. The looks follow later, in
        // ExplodeAnimation.
        currentState_ = PuzzleButtonState::Solved;
        SaveManager::currentProfile()->Save();
        PuzzleButtonSolvedEvent.Raise(this);
    } else {
        Log::Error("BookWordEntry Not Found");
    }
    BookManager_2::instance()->CreateIfNullAndMoveExistingStarParticles(this, false);
    StartRoutine(ExplodeAnimation());
}

// projectedStarsEarned goes up in any case, but starsEarned stops at the book's total, and once it
// is there no event is raised.
void PuzzleButton::CountStar() const {
    const auto profile = SaveManager::currentProfile();
    const auto starsBy = [&](int chapter) {
        return BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(chapter, profile->language);
    };
    GameData& game = profile->game;
    game.projectedStarsEarned++;
    if (game.starsEarned >= starsBy(BookData::chapterCount)) return;

    const int stars = game.starsEarned = Math::SaturatingAdd(game.starsEarned, 1);
    EventHelper::onStarCollected.Raise();
    EventHelper::onWordComplete.Raise(behindButtonTextMesh->text());
    // The totals run on from chapter to chapter. With totals of 10, 25 and 40, star 25 completes
    // chapter 2, and star 40 completes chapter 3 and then the book. The number of stars decides,
    // not which words were solved.
    for (int chapter = 1; chapter <= BookData::chapterCount; chapter++) {
        if (stars == starsBy(chapter)) EventHelper::onChapterComplete.Raise(chapter);
    }
    if (stars == starsBy(BookData::chapterCount)) EventHelper::onBookComplete.Raise();
}

// Shaking stops first, so that the face swells without turning. After 0.15 s and another 0.4 s
// ShowState swaps the button for the plain text, which is gilded once it can be seen.
Routine PuzzleButton::ExplodeAnimation() {
    StopShaking();
    co_await RealSeconds(explodeDelay);
    co_await Tween::Scale(face, explodeScale, explodeSeconds).SetRealTime();
    face->SetLocalScale(1);
    ShowState();
    Gild(true);
    AudioClipManager::Play(Sounds::Book_CollectedStar);
    // The star was already counted in Complete; the counter on screen waits until the flight ends.
    CoinAwardUI::instance->SpawnStarToScreenPosition(Vec3(Get<UiRect>()->LocalToScreen({}), 0), 1,
                                                     OnStarArrived);
}
