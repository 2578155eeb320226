#pragma once

#include <memory>
#include <string>

#include "game/books/book_fwd.h"
#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer/pointer_listeners.h"
#include "platform/ui/ui_rect.h"

class BookWord;
class Image;
class Label;
class PuzzleWordGoldenAnimation;
namespace Tumo::Book::v2 {
class BookProgress;
}

/// One word of the story. It is a blank until a Verozero has found it, then a button in that
/// Verozero's colour which opens the jigsaw, and at last plain text that reads itself aloud.
/// A word of one letter is plain text from the start.
class PuzzleButton final : public Behaviour {
public:
    enum class PuzzleButtonState { Hidden, Found, Solved };

    /// After the word has been saved as solved.
    static inline Event<const Ref<PuzzleButton>&> PuzzleButtonSolvedEvent;

    std::string guid;
    Ref<BookPage> parentPage;
    /// The coloured button, and its parts. Its text has no punctuation.
    Ref<SceneObject> face;
    Ref<Image> buttonImage, buttonBackground;
    Ref<Label> buttonTextMesh;
    /// The plain text, and what is behind that while it is read.
    Ref<Label> behindButtonTextMesh;
    /// Gilds the plain text of a word that has just been solved, until it is read.
    Ref<PuzzleWordGoldenAnimation> goldenAnimation;
    Ref<Image> background;
    /// The blank.
    Ref<Image> curl;

    PuzzleButtonState GetState() const { return currentState_; }
    bool GetSolved() const { return currentState_ == PuzzleButtonState::Solved; }
    /// Whether the child's save has it as solved.
    bool CheckIfSolved() const;
    /// Null for a word of one letter.
    const std::shared_ptr<BookWord>& GetBookWord() const { return bookWord_; }
    const std::string& GetWordWithoutPunctuation() const;
    Color GetPuzzleButtonVowelColor() const;

    void OnClick();
    /// Its puzzle was solved.
    void Complete();
    void InvertColor(bool invert);
    void FinishReadRoutine();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool isSingleLetter() const;
    std::shared_ptr<Tumo::Book::v2::BookProgress> progress() const;
    void UpdateState();
    void ShowState();
    /// Turns the plain text golden and lets it shine, or back to ink.
    void Gild(bool gilded);
    void StartShaking();
    void StopShaking();
    void CountStar() const;
    Routine ReadWord();
    Routine ExplodeAnimation();

    PuzzleButtonState currentState_ = PuzzleButtonState::Hidden;
    std::shared_ptr<BookWord> bookWord_;
    Tween shakeSequence_;
    RoutineHandle readRoutine_;
};

/// Pushes a button's surface down onto its underside while a finger is on it.
class PuzzleButtonAnimation final : public Behaviour, public IPressListener, public IHoverListener {
public:
    Ref<UiRect> buttonSurface;
    /// Its heights.
    float defaultPosition = 0, pressedPosition = 0;

private:
    void OnPointerDown(const PointerEvent&) override { Show(isPressed_ = true); }
    void OnPointerUp(const PointerEvent&) override { Show(isPressed_ = false); }
    void OnPointerEnter(const PointerEvent&) override { Show(isPressed_); }
    void OnPointerExit(const PointerEvent&) override { Show(false); }
    void Show(bool down) {
        buttonSurface->SetAnchoredPosition({0, down ? pressedPosition : defaultPosition});
    }

    bool isPressed_ = false;
};
