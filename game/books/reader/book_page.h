#pragma once

#include <vector>

#include "game/books/book_fwd.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

class BookImage;
class BookManager_2;
class Canvas;
class Graphic;
class IndicationHelper;

namespace Tumo {

/// One face of a leaf. It turns about the spine, where its pivot is, and is drawn only while it
/// faces the child and lies near the open spread. With a CanvasBend it sags like paper.
class BookPage final : public Behaviour {
public:
    BookPage(Ref<BookManager_2> book, int pageIndex)
        : book_(std::move(book)), pageIndex_(pageIndex) {}

    Ref<Canvas> canvas;
    /// Cast by the leaf that lies, or is about to lie, on top.
    Ref<Graphic> shadow;
    /// Optional.
    Ref<BookImage> bookImage;
    Ref<SceneObject> nextButton;
    /// In reading order.
    std::vector<Ref<BookParagraph>> paragraphs;
    /// Held by a chapter's lock.
    bool isLocked = false;

    int GetPageIndex() const { return pageIndex_; }
    bool isRight() const { return pageIndex_ % 2 == 0; }
    /// The other face of its leaf.
    Ref<BookPage> GetBackSidePage() const;
    std::vector<Ref<PuzzleButton>> GetPuzzleButtonsOnPage() const;
    bool AllPuzzleButtonsAreSolved() const;
    /// Whether the text of its spread is complete. What speaks beside that text waits for this.
    bool IsSpreadSolved();

    /// How far its leaf is turned: 0 when flat on the right, and 180 when flat on the left.
    float leafAngle() const { return leafAngle_; }
    void SetLeafAngle(float degrees, bool animationWasSkipped = true);
    /// Lays it where it belongs while that page is the current one.
    void SetPageRotation(int currentPage);
    /// These two take a moment.
    void ShowFrontSide() { TurnTo(isRight() ? 0 : 180); }
    void ShowBackSide() { TurnTo(isRight() ? 180 : 0); }
    void UpdatePageVisibility(bool animationWasSkipped);

private:
    void OnStart() override;
    void OnLateUpdate() override { UpdateShadow(); }
    void OnSentenceComplete();
    void TurnTo(float degrees);
    void UpdateShadow();
    /// In degrees from lying face up.
    float lift() const { return isRight() ? leafAngle_ : 180 - leafAngle_; }
    /// Where a point of the flat page, in the world, is drawn while the paper sags.
    Vec3 Bend(Vec3 point) const;

    Ref<BookManager_2> book_;
    int pageIndex_;
    float leafAngle_ = 0;
};

}  // namespace Tumo

/// The corner of a page that turns it. It sparkles until the child has used one.
class BookNextButton final : public Behaviour {
public:
    static inline Event<> On_ButtonClicked;

    Ref<BookPage> parentPage;
    Ref<IndicationHelper> helper;

    void PageFlipButtonClicked();

private:
    void OnCreate() override;
    void UpdateHint();
};
