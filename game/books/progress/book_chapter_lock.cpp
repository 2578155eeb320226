/*
 * Holds a book page shut until enough stars are earned, then plays the unlocking. AddChapterLock
 * builds the parts. When enabled, the lock vanishes at once for an opened chapter; otherwise it
 * blocks the page and refreshes through UpdateSlider after each solved puzzle. The fill worked out
 * there sets the bar, the sparkles, the hint and the shaking. A click gets a refusal or calls
 * Open, which records and saves the opening straight away, while OpenAnimation frees the page only
 * once the chains have flown off.
 */
#include "game/books/progress/book_chapter_lock.h"

#include <fmt/format.h>

#include "game/books/book_feedback.h"
#include "game/books/reader/book_page.h"
#include "game/books/words/puzzle_button.h"
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/sounds.h"
#include "game/foundation/effects/indication_helper.h"
#include "game/foundation/effects/unscaled_particles.h"
#include "game/foundation/event_helper.h"
#include "game/level/verozero/sfx.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/async/wait.h"
#include "platform/core/color.h"
#include "platform/render/particles/particle_settings.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/widgets.h"

using Tamrion::Helpers::EventHelper;

namespace {

constexpr float sliderDelay = 1, sliderSeconds = 2;
constexpr float shakePause = 2, shakeDegrees = 2, shakeSeconds = 0.1f;
constexpr int shakeCount = 3;
/// Sparkles a second: along the bar as it begins and as it grows, and round a full lock.
constexpr float emissionBaseRate = 4, emissionModifier = 4, fullLockRate = 25;
constexpr float leastSparklingProgress = 0.1f;
constexpr float unlatchSeconds = 0.25f, padlockFlightSeconds = 2.5f, chainFlightSeconds = 1.5f;
constexpr float unveilSeconds = 2;

Ref<SceneObject> AddPart(const UiParent& parent, const char* name, const char* sprite, Vec2 offset,
                         float angle = 0) {
    const auto part =
        AddImage(parent, name, Place::Center({}, offset), {.sprite = sprite, .pickable = false})
            ->sceneObject();
    part->SetLocalAngle(angle);
    return part;
}

Ref<SceneObject> AddChain(const UiParent& parent, const char* name, float angle) {
    constexpr int links = 9;
    constexpr float pitch = 64;
    const auto chain = AddRect(parent, name, Place::Center({}, {0, -60}))->sceneObject();
    // Nine links sit at -256 to 256 in steps of 64, centred on the chain, so it turns about its
    // middle link.
    for (int i = 0; i < links; i++)
        AddPart(chain, "Link", "book/lock/link", {(i - links / 2) * pitch, 0});
    chain->SetLocalAngle(angle);
    return chain;
}

Ref<UiParticles> AddSparkles(const UiParent& parent, const Place& place, Vec2 spread) {
    ParticleSettings settings = Twinkle();
    // Nothing sparkles until UpdateSlider sets a rate.
    settings.rate = 0;
    settings.shapeSize = spread;
    settings.colors = {Theme::sunny, Color::white};
    const auto sparkles =
        AddRect(parent, "Sparkles", place)->sceneObject()->Add<UiParticles>(settings);
    sparkles->pickable = false;
    sparkles->sceneObject()->Add<MakeParticleSystemIgnoreTimescale>();
    return sparkles;
}

}  // namespace

bool BookChapterLock::HasBeenOpened() const {
    return SaveManager::currentProfile()->book.chaptersOpened.at(chapterIndex);
}

void BookChapterLock::OnStart() {
    for (const auto& sparkles : {sliderParticles, lockParticles})
        sparkles->Get<MakeParticleSystemIgnoreTimescale>()->Play();
}

void BookChapterLock::OnEnable() {
    // This path neither subscribes nor touches the page, so the page stays as free as it was.
    if (HasBeenOpened()) return Vanish();
    bookPage->isLocked = true;
    bookPage->nextButton->SetActive(false);
    PuzzleButton::PuzzleButtonSolvedEvent.Subscribe(this, &BookChapterLock::UpdateSlider);
    // Stars may have been earned while the lock was disabled and not listening, so it catches up
    // here.
    UpdateSlider();
}

void BookChapterLock::OnDisable() {
    PuzzleButton::PuzzleButtonSolvedEvent.Unsubscribe(this);
}

void BookChapterLock::UpdateSlider() {
    const auto profile = SaveManager::currentProfile();
    // The bar covers one chapter's share of the stars, not the whole count. If the total is 20 for
    // chapterIndex - 1 and 50 for chapterIndex, 35 stars fill half of it. Below chapter 1 the
    // total is 0.
    const auto starsBy = [&](int chapter) {
        return chapter < 1 ? 0
                           : BookWordManager::GetTotalAmountOfWordsByTheEndOfChapter(
                                 chapter, profile->language);
    };
    completePercent_ = Math::InverseLerp(starsBy(chapterIndex - 1), starsBy(chapterIndex),
                                         profile->game.starsEarned);
    const bool isFull = completePercent_ >= 1;
    // The shaking loops forever, so a later update must not start a second one on top.
    if (isFull && !shakeSequence_.isActive()) StartShaking();
    hint->SetActive(isFull);
    lockParticles->settings.rate = isFull ? fullLockRate : 0;
    // At half full this gives 4 + 0.5 * 4 = 6 a second. Up to a tenth there are none, and at full
    // the sparkles round the lock take over.
    sliderParticles->settings.rate = !isFull && completePercent_ > leastSparklingProgress
                                         ? emissionBaseRate + completePercent_ * emissionModifier
                                         : 0;

    // A growth still running from an earlier update would compete with the new one. Each update
    // fills the bar again from 0, after a delay of 1 second.
    Tween::KillAll(lockProgressSlider);
    lockProgressSlider->SetValue(0);
    Tween::Value(lockProgressSlider, completePercent_, sliderSeconds).SetDelay(sliderDelay);
}

void BookChapterLock::StartShaking() {
    const TweenSequence shake = Tween::Sequence(this).AppendInterval(shakePause);
    for (int i = 0; i < 2 * shakeCount; i++)
        shake.Append(
            Tween::LocalRotate(lockContainer, i % 2 ? shakeDegrees : -shakeDegrees, shakeSeconds));
    shakeSequence_ = shake.Append(Tween::LocalRotate(lockContainer, 0.f, shakeSeconds / 2))
                         .SetLoops(Tween::forever);
}

void BookChapterLock::OnLockClicked() {
    // Open sets the flag before the animation has finished, so clicks on the falling lock do
    // nothing.
    if (HasBeenOpened()) return;
    if (IsReadyToOpen()) return Open();
    SFX::CantReadResponse();
    Bounce(lockContainer, 0.1f);
    Bounce(chain1, -0.1f);
    Bounce(chain2, -0.1f);
}

// Listening and shaking stop first: an update could start the shaking again, and its turns would
// compete with the rotation of the padlock's flight.
void BookChapterLock::Open() {
    PuzzleButton::PuzzleButtonSolvedEvent.Unsubscribe(this);
    shakeSequence_.Kill();
    hint->SetActive(false);
    lockParticles->settings.rate = 0;
    StartRoutine(OpenAnimation());

    const auto profile = SaveManager::currentProfile();
    profile->book.chaptersOpened.at(chapterIndex) = true;
    // The number of opened chapters is read after the flag above is set. If it is 3, the words
    // with chapterIndex 2 leave the map; progress without a book word is skipped.
    for (const auto& progress : profile->book.bookProgress) {
        const auto word = progress->GetBookWord();
        if (word && word->chapterIndex + 1 == profile->book.GetNumberOfChaptersOpened())
            progress->RemoveFromMap();
    }
    profile->map.missionsOnMap.ClearAllMissionIdentifierObjects();
    // Listeners get the chapter number counted from 1, so index 2 is raised as 3.
    EventHelper::onChapterUnlocked.Raise(chapterIndex + 1);
    EventHelper::onMapAreaUnlocked.Raise(chapterIndex + 1);
    // Saving comes last, so that the flag and the map changes are stored together.
    profile->Save();
}

Routine BookChapterLock::OpenAnimation() {
    AudioClipManager::Play(Sounds::Book_UnlockChapter);
    Tween::LocalMoveY(lockArm, 25, unlatchSeconds).SetRelative();
    Tween::LocalMoveY(lockBody, -10, unlatchSeconds).SetRelative();
    // The parts move for 0.25 seconds, and the rest of the wait holds the open lock still for as
    // long again.
    co_await Seconds(2 * unlatchSeconds);

    Tween::LocalJump(lockContainer, {100, -1000, 0}, 500, 1, padlockFlightSeconds);
    Tween::LocalRotate(lockContainer, 30.f, padlockFlightSeconds);
    Tween::LocalMove(chain1, Vec2(-150, 800), chainFlightSeconds);
    Tween::LocalRotate(chain1, 25.f, chainFlightSeconds);
    Tween::LocalMove(chain2, Vec2(150, -800), chainFlightSeconds);
    Tween::LocalRotate(chain2, -130.f, chainFlightSeconds);
    Tween::Scale(lockProgressSlider->sceneObject(), 0.f, chainFlightSeconds).SetEase(Ease::InBack);
    // The wait follows the chains, not the padlock, which falls for another second. The fade below
    // takes 2 seconds, so the padlock's flight is over before Vanish hides it.
    co_await Seconds(chainFlightSeconds);

    bookPage->isLocked = false;
    bookPage->nextButton->SetActive(true);
    co_await Tween::Fade(illustrationHider, 0, unveilSeconds);
    Vanish();
}

// Hides the overlay and the cover but not the lock's own object, whose routine is still running
// when OpenAnimation calls this.
void BookChapterLock::Vanish() {
    overlay->SetActive(false);
    illustrationHider->sceneObject()->SetActive(false);
}

Ref<BookChapterLock> AddChapterLock(const Ref<BookPage>& page, int chapterIndex,
                                    Ref<Graphic> illustrationHider) {
    const auto lock = AddRect(page, fmt::format("Chapter Lock {}", chapterIndex + 1))
                          ->sceneObject()
                          ->Add<BookChapterLock>();
    // OnEnable and UpdateSlider read these fields and the parts below, so they must all be set
    // before the lock is first enabled.
    lock->chapterIndex = chapterIndex;
    lock->bookPage = page;
    lock->illustrationHider = std::move(illustrationHider);
    lock->overlay = AddRect(lock, "Overlay")->sceneObject();
    lock->chain1 = AddChain(lock->overlay, "Chain 1", 27);
    lock->chain2 = AddChain(lock->overlay, "Chain 2", -27);

    const auto bar = AddProgressBar(lock->overlay, "Progress", Place::Bottom({300, 36}, 34),
                                    {.color = Theme::sunny});
    lock->lockProgressSlider = bar;
    // Anchored to the right end of the fill, the sparkles travel with the bar as it grows.
    lock->sliderParticles = AddSparkles(bar->fill, Place::At(Anchors::right, {}), {10, 30});
    AddImage(bar, "Star", Place::At(Anchors::left, {64, 64}, {-8, 2}),
             {.sprite = "hud/counters/star", .pickable = false});

    lock->lockContainer =
        AddHitArea(lock->overlay, "Padlock", Place::Center({220, 270}, {0, -36}))->sceneObject();
    const auto button = lock->lockContainer->Add<Button>();
    // OnLockClicked leads to a sound of its own, for a refusal as well as for an opening.
    button->silent = true;
    button->onClick.Subscribe(lock, &BookChapterLock::OnLockClicked);
    lock->lockArm = AddPart(lock->lockContainer, "Arm", "book/lock/arm", {0, 66});
    lock->lockBody = AddPart(lock->lockContainer, "Body", "book/lock/body", {0, -40});
    // As a child of the body, the number drops with it when the lock springs open.
    AddLabel(lock->lockBody, "Number", Place::Center({120, 130}, {0, 8}),
             {.text = std::to_string(chapterIndex + 1), .size = 92, .bold = true});
    lock->lockParticles = AddSparkles(lock->lockContainer, {}, {230, 260});
    lock->hint = AddUiTapHint(lock->lockContainer)->sceneObject();
    return lock;
}
