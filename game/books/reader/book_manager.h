#pragma once

#include <string>
#include <vector>

#include "game/books/book_fwd.h"
#include "game/foundation/objects/motion_behaviours.h"
#include "game/foundation/singleton.h"
#include "game/foundation/state_machine/triggers.h"
#include "game/foundation/suspension/suspendable.h"
#include "game/foundation/ui/hints.h"
#include "platform/async/routine.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

class CanvasGroup;

/// The reader of the story book. It knows which spread is open, turns the leaves by finger or by
/// button, and opens the book at a word or a chapter. It saves nothing itself.
///
/// An even page lies on the right, and the page after it is the back of the same leaf.
class BookManager_2 final : public Singleton<BookManager_2>,
                            public ISuspendable,
                            public IBookHints {
public:
    /// Of every turn that plays by itself, in seconds.
    static constexpr float foldSpeed = 0.4f;

    /// Some paragraph has all its words.
    static inline Event<> OnSentenceComplete;

    std::vector<Ref<BookPage>> bookPages;
    std::vector<int> chapterStartIndexes;
    /// Holds the pages. It takes no taps while one of them is dragged.
    Ref<CanvasGroup> leaves;
    Template StarSparklesUiTemplate;

    int currentPage() const { return currentPage_; }
    /// Empty outside the book.
    Ref<BookPage> GetPage(int index) const;
    /// Both are empty beside a cover.
    Ref<BookPage> GetCurrentLeftPage() const {
        return GetPage(currentPage_ - 1 + currentPage_ % 2);
    }
    Ref<BookPage> GetCurrentRightPage() const { return GetPage(currentPage_ + currentPage_ % 2); }
    bool IsOpenAt(const Ref<BookPage>& page) const;
    /// The other page of its spread; itself for a cover.
    Ref<BookPage> GetOpposingPage(const Ref<BookPage>& page) const;

    /// Without animation or sound.
    void JumpToPage(int pageIndex);
    /// Turns a page over: onwards if it is a right one, and back if not.
    void TurnOver(const Ref<BookPage>& page) { StartRoutine(Rotate(page)); }
    void RegisterPuzzleButton(const Ref<PuzzleButton>& button);
    void CreateIfNullAndMoveExistingStarParticles(const Ref<PuzzleButton>& button,
                                                  bool allPuzzlesInBookSolved);

    // For the pages, as they turn.
    void TriggerOnPageTurnedEvent() const;
    void CheckIfBookClosed() const;

    bool isSuspended() const override { return isSuspended_; }
    void SetSuspended(bool suspended) override;
    Ref<SceneObject> FirstPageButton() const override;
    Ref<SceneObject> NextCrystal() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnBookOpen(const std::string& guid);
    void ClickPuzzleButton(const std::string& guid);
    void SetCurrentPage(int pageIndex);
    void UpdatePagesVisibility();
    Routine Rotate(Ref<BookPage> page);
    void BeginTouch(float x);
    void TouchRotatePage(float deltaPositionX);
    void ReleaseTouch();
    void LetPageGo();
    /// The page that is current if the dragged one falls from where it is.
    int PageUnderDrag() const;
    bool HasJustClosed() const;
    int pageCount() const { return static_cast<int>(bookPages.size()); }

    std::vector<Ref<PuzzleButton>> puzzleButtonsInBook_;
    Ref<BookPage> touchActiveBookPage_;
    Ref<SceneObject> spawnedStarParticles_;
    int currentPage_ = 0;
    int previousPage_ = 0;
    float firstPosX_ = 0;
    bool hasRattled_ = false;
    bool bookIsBusy_ = false;
    bool isTouchValid_ = false;
    bool isTurningPage_ = false;
    bool isSuspended_ = false;
};
