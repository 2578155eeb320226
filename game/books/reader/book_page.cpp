/*
 * Places one face of a leaf at an angle, bends it, shades it and decides whether it is drawn.
 * Angles arrive from a drag, from a tween or from the current page, and pass through SetLeafAngle,
 * which renews the bend and the visibility together. The page also listens for finished sentences
 * to announce once that it is complete. The corner buttons pass their click to the book and share
 * one hint.
 */
#include "game/books/reader/book_page.h"

#include <algorithm>
#include <cmath>

#include "game/books/reader/book_manager.h"
#include "game/books/reader/book_paragraph.h"
#include "game/books/reader/paper.h"
#include "game/books/words/puzzle_button.h"
#include "game/foundation/effects/indication_helper.h"
#include "game/foundation/event_helper.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_bend.h"

namespace Tumo {
namespace {

/// How a half-lifted page sags, in radians: it rises steeply from the spine, and its edge droops.
constexpr float spineRise = 0.3f, edgeDroop = 0.48f;
/// Of a page that stands upright, turned away from the light.
constexpr float ownShade = 0.45f;

}  // namespace

// Not on creation: the words look up their progress when they are enabled.
void BookPage::OnStart() {
    // A page that is already solved at the start doesn't subscribe, so it isn't announced again.
    if (!AllPuzzleButtonsAreSolved())
        BookManager_2::OnSentenceComplete.Subscribe(this, &BookPage::OnSentenceComplete);
}

void BookPage::OnSentenceComplete() {
    // The event may come from a paragraph on another page, so the page checks its own words.
    if (!AllPuzzleButtonsAreSolved()) return;
    BookManager_2::OnSentenceComplete.Unsubscribe(this);
    Tamrion::Helpers::EventHelper::onPageComplete.Raise(this);
}

Ref<BookPage> BookPage::GetBackSidePage() const {
    return book_->GetPage(pageIndex_ + (isRight() ? 1 : -1));
}

std::vector<Ref<PuzzleButton>> BookPage::GetPuzzleButtonsOnPage() const {
    std::vector<Ref<PuzzleButton>> buttons;
    for (const auto& paragraph : paragraphs)
        buttons.insert(buttons.end(), paragraph->words.begin(), paragraph->words.end());
    return buttons;
}

// Words without a saved book word don't hold the page back, and a page without buttons counts as
// solved.
bool BookPage::AllPuzzleButtonsAreSolved() const {
    return std::ranges::all_of(GetPuzzleButtonsOnPage(), [](const Ref<PuzzleButton>& button) {
        return !button->GetBookWord() || button->CheckIfSolved();
    });
}

bool BookPage::IsSpreadSolved() {
    return (paragraphs.empty() ? *book_->GetOpposingPage(this) : *this).AllPuzzleButtonsAreSolved();
}

void BookPage::SetLeafAngle(float degrees, bool animationWasSkipped) {
    leafAngle_ = degrees;
    // A left face is modelled lying face up at 180 degrees, hence the subtraction: at that angle
    // its own rotation is 0.
    sceneObject()->SetLocalEulerAngles({0, isRight() ? degrees : degrees - 180, 0});
    if (const auto bend = Get<CanvasBend>()) {
        bend->warp = nullptr;
        // Near flat and near upright the sag goes to zero, and Bend divides by a curvature made
        // from it. Leaving the warp off there avoids that division.
        if (lift() > 0.1f && lift() < 89.9f)
            bend->warp = [this](Vec3 point) { return Bend(point); };
    }
    UpdatePageVisibility(animationWasSkipped);
}

Vec3 BookPage::Bend(Vec3 point) const {
    // The paper is an arc, which straightens both as it lies down and as it stands up.
    const float sag = std::sin(2 * glm::radians(lift()));
    // Halfway up, at 45 degrees, the sag is 1: the slope starts at 0.3 radians by the spine and
    // falls evenly to -0.48 at the edge.
    const float curvature = -(spineRise + edgeDroop) * sag / canvas->uiRect()->width();
    const Vec3 flat = sceneObject()->InverseTransformPoint(point);
    const float atSpine = spineRise * sag;
    const float here = atSpine + curvature * std::abs(flat.x);
    // These two follow the arc for the flat distance from the spine, so the paper bends without
    // stretching. The sign of x is put back at the end, as a left page extends the other way.
    const float along = (std::sin(here) - std::sin(atSpine)) / curvature;
    const float up = (std::cos(atSpine) - std::cos(here)) / curvature;
    return sceneObject()->TransformPoint({std::copysign(along, flat.x), flat.y, -up});
}

void BookPage::SetPageRotation(int currentPage) {
    // Both faces judge by the right face's index, so they agree. Leaf 10 and 11 is still unturned
    // at page 10 and turned from page 11.
    const bool isTurned = (isRight() ? pageIndex_ : pageIndex_ - 1) < currentPage;
    SetLeafAngle(isTurned ? 180 : 0);
}

void BookPage::TurnTo(float degrees) {
    // An older fold would otherwise go on setting the angle against the new one.
    Tween::KillAll(sceneObject());
    Tween::Between(sceneObject(), leafAngle_, degrees, BookManager_2::foldSpeed,
                   [this](float angle) { SetLeafAngle(angle, false); })
        .SetEase(Ease::InOutQuad)
        .OnComplete([this] {
            // Two faces fall together, but just one can be current, so closing is heard once.
            if (pageIndex_ == book_->currentPage()) book_->CheckIfBookClosed();
        });
}

void BookPage::UpdatePageVisibility(bool animationWasSkipped) {
    const int right = book_->currentPage() + book_->currentPage() % 2;
    // At page 9 or 10 this allows 7 to 12: the open spread, the backs of its leaves and the pages
    // uncovered when one lifts. The lift then drops the faces that point away.
    const bool shows = pageIndex_ >= right - 3 && pageIndex_ <= right + 2 && lift() <= 90;
    if (shows != canvas->isEnabled()) {
        canvas->SetEnabled(shows);
        // In an animated turn the hidden face appears as the leaf passes upright, which times the
        // sound. Drags play theirs from the book.
        if (shows && !animationWasSkipped) book_->TriggerOnPageTurnedEvent();
    }
    if (bookImage) bookImage->SetPageIsShowing(shows);
}

void BookPage::UpdateShadow() {
    if (!canvas->isEnabled()) return;
    // The page that faces this one covers it as it comes over.
    const auto above = book_->GetPage(pageIndex_ + (isRight() ? -1 : 1));
    const float cast = above ? Math::InverseLerp(90, 180, above->lift()) : 0;
    // The darker of the two shades wins. A facing leaf at a lift of 135 casts 0.5, while a page's
    // own lift of 45 gives 0.225.
    shadow->SetAlpha(std::max(cast, ownShade * lift() / 90));
}

}  // namespace Tumo

void BookNextButton::OnCreate() {
    // The event is shared by all corner buttons, so a click on one updates the hint on the others
    // too.
    On_ButtonClicked.Subscribe(this, &BookNextButton::UpdateHint);
    UpdateHint();
}

void BookNextButton::UpdateHint() {
    if (helper)
        helper->sceneObject()->SetActive(
            SaveManager::currentProfile()->help.bookPageFlipButtonsTouched <= 0);
}

void BookNextButton::PageFlipButtonClicked() {
    BookManager_2::instance()->TurnOver(parentPage);
    // Counted before the event is raised, because UpdateHint reads this number to hide the hint.
    SaveManager::currentProfile()->help.bookPageFlipButtonsTouched++;
    On_ButtonClicked.Raise();
}
