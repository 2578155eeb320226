/*
 * Adapts the writing lock to the child's recent mistakes. Each completed lock goes through
 * AddCompletionInfo, which shifts the history, counts the lock and then tries to raise the
 * difficulty. Every change of difficulty passes through SetDifficulty, which starts the history
 * and the count afresh. GetStringRelevantToDifficulty turns the difficulty into something to
 * trace.
 */
#include "game/save/curriculum/letter_lock_progress.h"

#include <algorithm>
#include <utility>

#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "game/foundation/words/alphabet.h"
#include "game/foundation/words/word_helper.h"
#include "game/save/records/book_data.h"
#include "game/save/save_manager.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"

namespace {

/// The language's consonants that the game has no strokes to trace for.
std::string ExcludedConsonants() {
    // An unknown language excludes nothing, so its words are not filtered by consonant.
    const auto alphabet = Alphabet::Find(CurrentOrDeviceLanguage());
    if (!alphabet) return "";
    auto excluded = alphabet->consonants;
    std::erase_if(excluded, [&](const std::string& consonant) {
        return std::ranges::count(alphabet->consonantsUsedInTheGame, consonant) > 0;
    });
    return Strings::Join(excluded, ",");
}

}  // namespace

LetterLockProgress::LetterLockProgress()
    : mistakeHistory(Globals::writingLock().mistakeHistoryCount, noResult) {}

LetterLockProgress::LetterLockProgress(int completionCount, int completionCountThisDifficulty,
                                       int maxLettersPerWord, std::vector<int> mistakeHistory)
    : completionCount(completionCount),
      completionCountThisDifficulty(completionCountThisDifficulty),
      maxLettersPerWord(maxLettersPerWord),
      mistakeHistory(std::move(mistakeHistory)) {}

float LetterLockProgress::mistakeAverageThreshold() const {
    const auto& settings = Globals::writingLock();
    // At one letter the falloff term is zero and the base threshold applies; at three letters the
    // falloff is added twice.
    return settings.baseMistakeThreshold + settings.wordLengthFalloff * (maxLettersPerWord - 1.0f);
}

void LetterLockProgress::AddCompletionInfo(int mistakeCount) {
    // A history read as empty would stay empty, since the pop below would take out the result just
    // inserted. A default object supplies one of the configured length.
    if (mistakeHistory.empty()) mistakeHistory = LetterLockProgress().mistakeHistory;
    // The length stays the same: with three places, {4, 1, 0} becomes {2, 4, 1} after a lock with
    // 2 mistakes.
    mistakeHistory.insert(mistakeHistory.begin(), mistakeCount);
    mistakeHistory.pop_back();
    completionCount++;
    completionCountThisDifficulty++;
    // Comes last because the check needs both the new result and the new count.
    TryIncreaseDifficulty();
}

std::string LetterLockProgress::GetStringRelevantToDifficulty(const std::string& vowel) const {
    if (maxLettersPerWord < 2) return vowel;
    Tamrion::Helpers::WordHelper shortWords;
    shortWords.GetAllWordsLessThanOrEqualToLength(maxLettersPerWord)
        .RemoveWordsWithLetters(ExcludedConsonants());
    // Narrows a copy, so that shortWords still holds the shorter words to fall back on when none
    // has the exact length.
    Tamrion::Helpers::WordHelper fitting(shortWords);
    fitting.GetAllWordsOfLength(maxLettersPerWord);
    return fitting.GetWordCount() > 0 ? fitting.Get() : shortWords.Get(vowel);
}

std::optional<float> LetterLockProgress::TryGetMistakeAverage() const {
    // One remaining noResult is enough to give nothing: {2, 4, -1} has no average here, while
    // ForceGetMistakeAverage makes it 3.
    if (mistakeHistory.empty() || std::ranges::min(mistakeHistory) < 0) return std::nullopt;
    return ForceGetMistakeAverage();
}

float LetterLockProgress::ForceGetMistakeAverage() const {
    float sum = 0;
    int count = 0;
    for (const int mistakes : mistakeHistory) {
        if (mistakes < 0) continue;
        sum += mistakes;
        count++;
    }
    return count > 0 ? sum / count : 0;
}

bool LetterLockProgress::CanIncreaseDifficulty(float tolerance) const {
    const auto average = TryGetMistakeAverage();
    // Strictly less, as the difficulty is about to grow by one: with three chapters open, two
    // letters may become three, but three may not become four.
    return maxLettersPerWord < SaveManager::currentProfile()->book.GetNumberOfChaptersOpened() &&
           completionCountThisDifficulty >=
               Globals::writingLock().requiredCompletionBeforeDifficultyChange &&
           average && *average <= tolerance;
}

bool LetterLockProgress::CanDecreaseDifficulty(int tolerance) const {
    const auto average = TryGetMistakeAverage();
    // The tolerance covers the whole history and is divided in whole numbers: 7 over 3 results
    // gives 2, so an average of 2 is enough. The max avoids dividing by zero.
    const int wholeMistakesEach =
        tolerance / std::max(1, Globals::writingLock().mistakeHistoryCount);
    return average && *average >= wholeMistakesEach;
}

bool LetterLockProgress::TryIncreaseDifficulty() {
    if (!CanIncreaseDifficulty(mistakeAverageThreshold())) return false;
    ForceIncreaseDifficulty();
    return true;
}

void LetterLockProgress::ForceIncreaseDifficulty() {
    // At the configured maximum nothing happens, and the history and count are kept too.
    if (maxLettersPerWord < Globals::writingLock().maxLettersPerWord)
        SetDifficulty(maxLettersPerWord + 1);
}

void LetterLockProgress::ForceDecreaseDifficulty() {
    if (maxLettersPerWord > 1) SetDifficulty(maxLettersPerWord - 1);
}

void LetterLockProgress::ClearMistakeHistory() {
    std::ranges::fill(mistakeHistory, noResult);
}

void LetterLockProgress::SetDifficulty(int letters) {
    maxLettersPerWord = letters;
    // Results from the old difficulty must not count for the new one, so another rise needs a full
    // history again.
    completionCountThisDifficulty = 0;
    ClearMistakeHistory();
}

void LetterLockProgress::Describe(JsonFields& f) {
    f("completionCount", completionCount);
    f("completionCountThisDifficulty", completionCountThisDifficulty);
    f("maxLettersPerWord", maxLettersPerWord);
    f("mistakeHistory", mistakeHistory);
    f.WrittenOnly("mistakeAverageThreshold", [this] { return mistakeAverageThreshold(); });
}
