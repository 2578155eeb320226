/*
 * Keeps the current page of the book and turns its leaves, either by a timed fold or under a
 * finger. A touch runs from BeginTouch through TouchRotatePage to ReleaseTouch, which lets the
 * leaf fall to the nearer side. The current page changes through SetCurrentPage, which also
 * remembers the page before it, and the sounds for opening, turning and closing are chosen from
 * that pair. The pages draw themselves from the current page and their own angle, so both faces of
 * a leaf must be given the same angle.
 */
#include "game/books/reader/book_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/jigsaw_first/jigsaw_manager.h"
#include "game/books/reader/book_page.h"
#include "game/books/words/puzzle_button.h"
#include "game/books/words/word_rewards.h"
#include "game/content/ambience/ambience_manager.h"
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/sounds.h"
#include "game/content/narration/asset_bundle_sound_loader.h"
#include "game/foundation/current_language.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/objects/motion_behaviours.h"
#include "game/foundation/state_machine/triggers.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/save/records/book_word.h"
#include "game/save/records/book_word_manager.h"
#include "platform/async/wait.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

using Tumo::Jigsaw::V2::JigsawV2;

namespace {

/// Degrees for each pixel that the finger, or the mouse, travels.
constexpr float pageFlipSensitivityDevice = 0.33f, pageFlipSensitivityEditor = 1;
/// The share of the screen's width that a finger travels before the page follows.
constexpr float pageFlipThreshold = 1.f / 25;
/// A dragged leaf never lies quite flat on the left, in degrees.
constexpr float farthestDrag = 179;
// The angle, in degrees, at which a locked leaf is held when it is dragged.
constexpr float lockedLift = 28;

}  // namespace

void BookManager_2::OnCreate() {
    SuspensionManager::Register(this);
}

void BookManager_2::OnEnable() {
    Tamrion::Helpers::EventHelper::onBookOpen.Subscribe(this, &BookManager_2::OnBookOpen);
    UpdatePagesVisibility();
}

void BookManager_2::OnDisable() {
    Tamrion::Helpers::EventHelper::onBookOpen.Unsubscribe(this);
}

void BookManager_2::OnStart() {
    if (AmbienceManager::instance) {
        AmbienceManager::instance->SetAmbience(Ambience::Book);
    } else {
        Log::Error("AmbienceManager is null");
    }
    Audio::AssetBundleSoundLoader::PreloadBook();
}

void BookManager_2::OnDestroy() {
    Audio::AssetBundleSoundLoader::UnloadBook();
    SuspensionManager::Unregister(this);
}

Ref<BookPage> BookManager_2::GetPage(int index) const {
    return index >= 0 && index < pageCount() ? bookPages[index] : Ref<BookPage>();
}

bool BookManager_2::IsOpenAt(const Ref<BookPage>& page) const {
    return page == GetCurrentLeftPage() || page == GetCurrentRightPage();
}

Ref<BookPage> BookManager_2::GetOpposingPage(const Ref<BookPage>& page) const {
    const auto opposing = GetPage(page->GetPageIndex() + (page->isRight() ? -1 : 1));
    return opposing ? opposing : page;
}

// Takes the name of a chapter or the guid of a word. For a word the page is opened first and its
// button clicked afterwards; a guid that matches no word does nothing. The chapter indexes count
// from 0, so the second chapter is at 1.
void BookManager_2::OnBookOpen(const std::string& guid) {
    if (guid == "chapter2") return JumpToPage(chapterStartIndexes.at(1));
    if (guid == "chapter3") return JumpToPage(chapterStartIndexes.at(2));
    if (const auto word = BookWordManager::GetBookWordByGUID(guid, CurrentLanguage())) {
        JumpToPage(word->pageNumber);
        ClickPuzzleButton(guid);
    }
}

void BookManager_2::RegisterPuzzleButton(const Ref<PuzzleButton>& button) {
    puzzleButtonsInBook_.push_back(button);
}

// Finds buttons only after they have registered themselves, and clicks each unsolved one that
// carries the guid, not just the first.
void BookManager_2::ClickPuzzleButton(const std::string& guid) {
    if (puzzleButtonsInBook_.empty())
        Log::Error("No puzzlebuttons registered yet! {}", Time::frameCount());
    for (const auto& button : puzzleButtonsInBook_) {
        if (button->guid != guid) continue;
        if (button->GetSolved()) {
            Log::Error("PuzzleButton Already solved! This should not happen");
        } else {
            button->OnClick();
        }
    }
}

void BookManager_2::JumpToPage(int pageIndex) {
    SetCurrentPage(pageIndex);
    UpdatePagesVisibility();
}

// Asking for the page that is already current changes nothing, so previousPage_ still names the
// page the reader really came from, on which the choice of sound depends. The pages are refreshed
// as if without animation, which keeps them from playing a sound here. The book must have at least
// one page for the clamp to be valid.
void BookManager_2::SetCurrentPage(int pageIndex) {
    pageIndex = std::clamp(pageIndex, 0, pageCount() - 1);
    if (pageIndex == currentPage_) return;
    previousPage_ = std::exchange(currentPage_, pageIndex);
    for (const auto& page : bookPages) page->UpdatePageVisibility(true);
}

void BookManager_2::UpdatePagesVisibility() {
    for (const auto& page : bookPages) page->SetPageRotation(currentPage_);
}

Routine BookManager_2::Rotate(Ref<BookPage> page) {
    if (bookIsBusy_ || (touchActiveBookPage_ && isTurningPage_)) co_return;
    // A finger that has only trembled on the button has taken a page, but not moved it.
    touchActiveBookPage_ = nullptr;
    bookIsBusy_ = true;
    // The finger that pressed the button may still be down. Its further moves are ignored until a
    // new touch begins.
    isTouchValid_ = false;
    const auto back = page->GetBackSidePage();
    // Set before the faces start to turn, because a face checks at the end of its fall whether it
    // is the current page. Turning right page 10 makes its back, page 11, current, and both faces
    // go to 180 degrees.
    SetCurrentPage(back->GetPageIndex());
    page->ShowBackSide();
    back->ShowFrontSide();
    co_await Seconds(foldSpeed);
    // The wait and the tweens last equally long but need not end in the same frame, so whatever is
    // left is finished before the pages are laid flat.
    for (const auto& face : {page, back}) Tween::CompleteAll(face->sceneObject());
    UpdatePagesVisibility();
    bookIsBusy_ = false;
}

void BookManager_2::OnUpdate() {
    if (isSuspended_ || Input::fingers().empty()) return;
    const Finger finger = Input::fingers().front();
    // Handled before the checks below, so that a lifted finger clears the touch even while the
    // book is busy or a jigsaw is showing.
    if (finger.phase == Finger::Phase::Ended) return ReleaseTouch();
    if (JigsawV2::isShowing() || bookIsBusy_) return;
    if (finger.phase == Finger::Phase::Began) return BeginTouch(finger.position.x);
    if (!isTouchValid_ || finger.delta.x == 0) return;

    // Until the page follows, the child may still change direction.
    if (!touchActiveBookPage_ || !isTurningPage_) {
        // Moving right takes the left page, and moving left the right one. Before the threshold
        // the whole way from the first contact decides; when a falling page has already set the
        // book turning, the latest step does. Beside a cover the page may be empty, and then the
        // next move chooses again.
        const float travel = isTurningPage_ ? finger.delta.x : finger.position.x - firstPosX_;
        touchActiveBookPage_ = travel > 0 ? GetCurrentLeftPage() : GetCurrentRightPage();
    }
    // On a screen 1000 pixels wide the page follows after more than 40 pixels. Once set, this
    // stays set until the touch ends, even if the finger returns to where it started.
    isTurningPage_ |=
        std::abs(finger.position.x - firstPosX_) > Screen::width() * pageFlipThreshold;
    if (isTurningPage_ && touchActiveBookPage_) TouchRotatePage(finger.delta.x);
}

void BookManager_2::BeginTouch(float x) {
    isTouchValid_ = true;
    firstPosX_ = x;
    touchActiveBookPage_ = nullptr;
    // A child who leafs on while a page is still falling need not start the drag afresh.
    isTurningPage_ = std::ranges::any_of(bookPages, [](const Ref<BookPage>& page) {
        // Must be asked before the tweens are completed below, since afterwards none would be
        // playing.
        return Tween::IsAnyPlaying(page->sceneObject());
    });
    for (const auto& page : bookPages)
        Tween::CompleteAll(page->sceneObject(), Tween::Callbacks::Skip);
    // Skipping the callbacks above leaves out the closing sound; this lays the interrupted leaves
    // where the current page puts them.
    UpdatePagesVisibility();
}

// Dragging right page 10 gives 11 beyond 90 degrees and 9 up to there; left page 9 gives 10 or 8.
// Either way the result lies on the spread that would be open, and the clamp keeps the covers
// within the book.
int BookManager_2::PageUnderDrag() const {
    const int index = touchActiveBookPage_->GetPageIndex();
    return std::clamp(touchActiveBookPage_->leafAngle() > 90 ? index + 1 : index - 1, 0,
                      pageCount() - 1);
}

void BookManager_2::TouchRotatePage(float deltaPositionX) {
    const auto page = touchActiveBookPage_;
    leaves->blocksTouches = false;
    const float sensitivity =
        Device::facts().isMobile ? pageFlipSensitivityDevice : pageFlipSensitivityEditor;
    // Moving left has a negative delta and so raises the angle. On a mobile device 300 pixels to
    // the left lift a flat right page to 99 degrees, which is past upright and turns the page.
    float angle = std::clamp(page->leafAngle() - sensitivity * deltaPositionX, 0.f, farthestDrag);
    if (page->isLocked && angle > 0) {
        // The held angle is below 90, so a locked right page can't be carried over to the next
        // spread. The chain rattles once in a touch, as the flag is cleared on release.
        angle = lockedLift;
        if (!std::exchange(hasRattled_, true)) AudioClipManager::Play(Sounds::Book_ChainRattle);
    }
    page->SetLeafAngle(angle);
    page->GetBackSidePage()->SetLeafAngle(angle);
    if (PageUnderDrag() == currentPage_) return;
    SetCurrentPage(PageUnderDrag());
    TriggerOnPageTurnedEvent();
}

void BookManager_2::ReleaseTouch() {
    isTouchValid_ = false;
    // The leaf is let go before the state below is cleared, because LetPageGo still needs the page
    // that was dragged.
    if (touchActiveBookPage_ && isTurningPage_) LetPageGo();
    touchActiveBookPage_ = nullptr;
    isTurningPage_ = hasRattled_ = false;
    leaves->blocksTouches = true;
}

void BookManager_2::LetPageGo() {
    SetCurrentPage(PageUnderDrag());
    const bool fallsLeft = touchActiveBookPage_->leafAngle() > 90;
    // Sends both faces to one angle. When the leaf falls left, the right face shows its back and
    // the left face its front, and both mean 180; when it falls right, both mean 0.
    for (const auto& face : {touchActiveBookPage_, touchActiveBookPage_->GetBackSidePage()})
        face->isRight() == fallsLeft ? face->ShowBackSide() : face->ShowFrontSide();
}

// With 23 as the last page, arriving there from 21 or 22 closes the book, while a jump from page 5
// does not. Page 0 counts wherever the reader came from.
bool BookManager_2::HasJustClosed() const {
    const int last = pageCount() - 1;
    return currentPage_ == 0 || (currentPage_ == last && previousPage_ >= last - 2);
}

void BookManager_2::TriggerOnPageTurnedEvent() const {
    // Closing has a sound of its own, played once the leaf has come down.
    if (HasJustClosed()) return;
    const int last = pageCount() - 1;
    const bool hasJustOpened = (previousPage_ == 0 && currentPage_ <= 2) ||
                               (previousPage_ == last && currentPage_ == last - 1);
    AudioClipManager::Play(hasJustOpened ? Sounds::Book_Open : Sounds::Book_TurnPage);
}

void BookManager_2::CheckIfBookClosed() const {
    if (HasJustClosed()) AudioClipManager::Play(Sounds::Book_Close);
}

void BookManager_2::SetSuspended(bool suspended) {
    isSuspended_ = suspended;
    // Updates stop while suspended, so the end of the touch would go unseen. Releasing here lets a
    // half-turned leaf fall and gives the pages their taps back.
    if (suspended) ReleaseTouch();
}

// One set of sparkles serves the whole book. Moving it to a new button takes it away from the one
// before.
void BookManager_2::CreateIfNullAndMoveExistingStarParticles(const Ref<PuzzleButton>& button,
                                                             bool allPuzzlesInBookSolved) {
    if (!spawnedStarParticles_)
        spawnedStarParticles_ = StarSparklesUiTemplate.Instantiate(button->sceneObject());
    spawnedStarParticles_->SetParent(button->sceneObject(), SceneObject::Keep::LocalPose);
    const auto sparkles = spawnedStarParticles_->Get<BookStarParticles>();
    if (allPuzzlesInBookSolved) {
        sparkles->PlayAllColors();
    } else {
        sparkles->ActivateCustomColor(button->GetPuzzleButtonVowelColor());
    }
}

Ref<SceneObject> BookManager_2::FirstPageButton() const {
    return currentPage_ == 0 ? bookPages.front()->nextButton : Ref<SceneObject>();
}

Ref<SceneObject> BookManager_2::NextCrystal() const {
    const auto puzzle = Tumo::Obsolete::Jigsaw::V1::JigsawManager::instance();
    // No crystal is offered while the puzzle is not set up, or while one is being dragged.
    if (!puzzle || !puzzle->hasBeenInitalised || puzzle->ACrystalIsBeingDragged()) return {};
    return puzzle->GetNextCrystalInOrder();
}
