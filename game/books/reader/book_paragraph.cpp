/*
 * Watches the words of one paragraph and offers its read button once they are all solved. Reading
 * swaps the words' colours when it starts and restores them when the button reports that it has
 * finished.
 */
#include "game/books/reader/book_paragraph.h"

#include <algorithm>

#include "game/books/reader/book_manager.h"
#include "game/books/reading/read_button.h"
#include "game/books/words/puzzle_button.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/foundation/event_helper.h"

namespace Tumo {

void BookParagraph::OnCreate() {
    readButton->ReadButtonClicked.Subscribe(this, &BookParagraph::BookReadButtonClicked);
    readButton->ReadButtonFinished.Subscribe(this, [this] { InvertAllButtonsSpawnedColor(false); });
}

// A paragraph solved earlier gets its button at once and never subscribes, so onParagraphComplete
// is raised just for one that is finished during play.
void BookParagraph::OnStart() {
    if (!CheckIfAllPuzzleButtonsSolved())
        PuzzleButton::PuzzleButtonSolvedEvent.Subscribe(this, &BookParagraph::PuzzleButtonSolved);
}

bool BookParagraph::IsAllButtonsSolved() const {
    return std::ranges::all_of(words,
                               [](const Ref<PuzzleButton>& word) { return word->GetSolved(); });
}

std::string BookParagraph::GetParagraphText() const {
    std::string text;
    for (const auto& word : words)
        text += (text.empty() ? "" : " ") + word->GetWordWithoutPunctuation();
    return text;
}

// More than a test: on success it raises OnSentenceComplete and shows the read button.
bool BookParagraph::CheckIfAllPuzzleButtonsSolved() {
    if (!IsAllButtonsSolved()) return false;
    BookManager_2::OnSentenceComplete.Raise();
    readButton->SetActive(true);
    return true;
}

void BookParagraph::PuzzleButtonSolved() {
    if (!CheckIfAllPuzzleButtonsSolved()) return;
    // Unsubscribing first keeps words solved later elsewhere from announcing this paragraph again.
    PuzzleButton::PuzzleButtonSolvedEvent.Unsubscribe(this);
    Tamrion::Helpers::EventHelper::onParagraphComplete.Raise(this);
}

void BookParagraph::BookReadButtonClicked() {
    // A word that is still being read would turn dark again on the black bubble.
    for (const auto& word : words) word->FinishReadRoutine();
    InvertAllButtonsSpawnedColor(true);
    // The narration is looked up by audioSentence, which must be a valid index into the narrator's
    // paragraphs.
    readButton->StartReading(Audio::AssetBundleSounds::Narrator::Book::paragraphs[audioSentence]);
}

void BookParagraph::InvertAllButtonsSpawnedColor(bool invert) {
    for (const auto& word : words) word->InvertColor(invert);
}

}  // namespace Tumo
