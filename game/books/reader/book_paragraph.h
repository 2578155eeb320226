#pragma once

#include <string>
#include <vector>

#include "game/books/book_fwd.h"
#include "platform/scene/behaviour.h"

namespace Tumo {

/// A few sentences of word buttons. Once all are solved it can be read aloud.
class BookParagraph final : public Behaviour {
public:
    /// The name of its narration.
    std::string audioSentence;
    /// In reading order.
    std::vector<Ref<PuzzleButton>> words;
    Ref<ReadButton> readButton;

    bool IsAllButtonsSolved() const;
    std::string GetParagraphText() const;

private:
    void OnCreate() override;
    void OnStart() override;
    bool CheckIfAllPuzzleButtonsSolved();
    void PuzzleButtonSolved();
    void BookReadButtonClicked();
    void InvertAllButtonsSpawnedColor(bool invert);
};

}  // namespace Tumo
