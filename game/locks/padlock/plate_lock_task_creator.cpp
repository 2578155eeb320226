/*
 * Chooses a padlock's words and adapts their difficulty to the child's answers. Each finished
 * padlock enters a short history, whose share of first-try successes makes the next ones harder or
 * easier through the saved progress: number of alternatives, word length, edit distance and a
 * forced first letter. GenerateTask reads that progress and picks an answer with distractors like
 * it, or plain letters. The words are sorted by length at the first request, and that list is then
 * kept.
 */
#include "game/locks/padlock/plate_lock_task_creator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "family/shell/family_manager.h"
#include "family/shell/services/event_manager.h"
#include "game/content/localization/localization_manager.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/words/alphabet.h"
#include "game/foundation/words/word_helper.h"
#include "game/foundation/words/word_text.h"
#include "game/level/words/word_manager.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/report/report_manager.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/text/unicode.h"

namespace {

/// Shares of the latest five padlocks that were solved at the first try.
constexpr float progressionLimitHigh = 0.79f;
// Of five results, four successes make 0.8 and reach the upper limit, and two make 0.4 and fall
// within the lower. The limits lie just beside those shares, so rounding cannot tip the
// comparison.
constexpr float progressionLimitLow = 0.41f;
/// Numbers of such padlocks.
constexpr int progressionLimitLettersToWords = 10;
constexpr int progressionLimitWordDifficultyIncrease = 8;

constexpr float increaseStepForAlternatives = 0.25f;
// Indexed by the whole number of alternatives and taken off the step: 0.25 at two, 0.2 at three,
// 0.175 at four, 0.125 at five and nothing at six.
constexpr std::array stepDiminishTable{0.f, 0.f, 0.f, 0.05f, 0.075f, 0.125f, 0.25f};
constexpr int mostAlternatives = 6;
constexpr int absoluteMaxLetters = 7;
constexpr int longestDistractor = 6;
constexpr int readingCodeLetters = 4;

CurriculumData& Curriculum() {
    return SaveManager::currentProfile()->curriculum;
}

/// Words that a quiz never offers.
PlateLockTaskCreator::Words ExclusionList(Language language) {
    switch (language) {
        case Language::Norwegian: return {"gav", "bord", "hodet", "tv"};
        case Language::Swedish: return {"att"};
        case Language::UK_English: return {"there"};
        case Language::French:
            return {"elles", "ils", "petits", "affamés",      "dit",     "peux",    "qu'ils",
                    "ces",   "ses", "tout",   "voulaient",    "etaient", "se",      "nom",
                    "mot",   "de",  "jours",  "grignotaient", "sûrs",    "jusqu'a", "jusqu"};
        case Language::Brazilian_Portuguese: return {"h"};
        default: return {};
    }
}

void NotifyTumo() {
    // The flag is saved with the child, so the milestone is reported once even if the words get
    // shorter and grow again.
    if (std::exchange(Curriculum().hasCrackedTheReadingCode, true)) return;
    Curriculum().minutesPlayedWhenReadingCodeWasCracked =
        SaveManager::currentProfile()->GetPlaytimeInMinutes();
    Tamrion::Helpers::EventHelper::onCrackedTheReadingCode.Raise();
    if (const auto& family = ZevrinFamilyManager::Instance; family && family->ZevrinEventManager)
        family->ZevrinEventManager->TriggerMilestoneEvent("CrackedReadingCode");
}

/// A save may hold any numbers here, and the padlock keeps to its own.
void KeepInRange(PlateLockProgress& p) {
    p.maxNumberOfLettersForPadlock =
        std::clamp(p.maxNumberOfLettersForPadlock, 1, absoluteMaxLetters);
    p.maxLevenshteinDistanceForPadlock =
        std::clamp(p.maxLevenshteinDistanceForPadlock, 0, absoluteMaxLetters);
    float& count = p.padlockAlternativeCount;
    // Clamping does not help against a NaN, so a count that is not finite becomes 1.
    count = std::isfinite(count) ? std::clamp(count, 1.f, float{mostAlternatives}) : 1;
    // A point beyond the answers given would put off the next increase for too long.
    p.previousPadlockProgressPoint =
        std::clamp(p.previousPadlockProgressPoint, 0, int{p.padlocksAnsweredCorrectly});
}

void SetWordLength(PlateLockProgress& p, int letters) {
    p.maxNumberOfLettersForPadlock = std::clamp(letters, 1, absoluteMaxLetters);
}

// New lengths start with loose distractors: going from three letters to four sets the distance to
// 3 and frees the first letter. At seven letters the length stays and the distance goes back to 6.
void IncreaseWordLength(PlateLockProgress& p) {
    SetWordLength(p, p.maxNumberOfLettersForPadlock + 1);
    p.maxLevenshteinDistanceForPadlock = p.maxNumberOfLettersForPadlock - 1;
    p.padlockForceSameFirstLetter = false;
    if (p.maxNumberOfLettersForPadlock == readingCodeLetters) NotifyTumo();
}

/// Distractors first get the answer's first letter, then come closer to it; then words grow.
void MakeWordsHarder(PlateLockProgress& p) {
    const bool letters = p.maxNumberOfLettersForPadlock == 1;
    const int due = letters
                        ? progressionLimitLettersToWords
                        : p.previousPadlockProgressPoint + progressionLimitWordDifficultyIncrease;
    // Single letters end at 10 successes in all; after that each step waits for 8 more since the
    // last.
    if (p.padlocksAnsweredCorrectly < due) return;
    p.previousPadlockProgressPoint = p.padlocksAnsweredCorrectly;
    // Three-letter words start at distance 2. The steps are then: same first letter, distance 1
    // with any first letter, same first letter again, and at last four-letter words.
    if (!letters && !p.padlockForceSameFirstLetter) {
        p.padlockForceSameFirstLetter = true;
    } else if (!letters && p.maxLevenshteinDistanceForPadlock > 1) {
        p.maxLevenshteinDistanceForPadlock--;
        p.padlockForceSameFirstLetter = false;
    } else {
        IncreaseWordLength(p);
    }
}

// Goes back by one step per call. From three letters at distance 2 with a forced first letter, the
// letter is freed, then the distance becomes 3 with the letter forced, then it is freed again, and
// then come two-letter words at distance 1.
void MakeWordsEasier(PlateLockProgress& p) {
    if (std::exchange(p.padlockForceSameFirstLetter, false)) return;
    if (p.maxLevenshteinDistanceForPadlock < p.maxNumberOfLettersForPadlock) {
        p.maxLevenshteinDistanceForPadlock++;
    } else {
        SetWordLength(p, p.maxNumberOfLettersForPadlock - 1);
        p.maxLevenshteinDistanceForPadlock = 1;
    }
    p.padlockForceSameFirstLetter = p.maxNumberOfLettersForPadlock > 1;
}

void AddAlternatives(float& count) {
    // Keeps the index inside the table. The count itself grows by fractions: from 2 it takes four
    // steps of 0.25 until a third alternative is shown.
    const int whole = std::clamp(static_cast<int>(count), 0, mostAlternatives);
    count = std::min<float>(mostAlternatives,
                            count + increaseStepForAlternatives - stepDiminishTable[whole]);
}

std::string Describe(const PlateLockProgress& p) {
    return fmt::format("EF:{} MD:{} ML:{} AC:{}", p.padlockForceSameFirstLetter,
                       p.maxLevenshteinDistanceForPadlock, p.maxNumberOfLettersForPadlock,
                       p.padlockAlternativeCount);
}

}  // namespace

// The new answer enters the history before the share is taken, so it already counts in its own
// judgement. A miss can only make things easier and a success only harder.
void PlateLockTaskCreator::NotifyTaskCompleted(const std::string& answer, bool correctOnFirstTry) {
    PlateLockProgress& p = Curriculum().plateLockProgress;
    KeepInRange(p);
    auto& history = p.padlockResultHistory;
    // The oldest result drops out at the front and frees the last slot for the new one.
    std::shift_left(history.begin(), history.end(), 1);
    history.back() = correctOnFirstTry;
    const float share = static_cast<float>(std::ranges::count(history, true)) / history.size();
    float& count = p.padlockAlternativeCount;

    if (!correctOnFirstTry) {
        // The fraction is lost as well: 4.6 becomes 3.
        if (share <= progressionLimitLow) count = std::max(2.f, std::floor(count - 1));
        // Uses the count as just lowered. The words get easier when the child does no better than
        // by guessing: with two alternatives, at a share of 0.5 or less.
        if (share <= 1 / count) MakeWordsEasier(p);
        return;
    }
    ReportManager::UpdateWordsTested(answer);
    p.wordsAnsweredCorrectlyOnFirstTry.push_back(answer);
    p.padlocksAnsweredCorrectly++;
    if (share >= progressionLimitHigh) {
        MakeWordsHarder(p);
        AddAlternatives(count);
    }
    // After a success there is a real choice, even if the count was 1 and the share still too low
    // for a step.
    count = std::max(count, 2.f);
}

// Plays through the current child's own progress and leaves it changed. The rate is a share from 0
// to 1.
void PlateLockTaskCreator::SimulatePadlockDifficulty(int simulatedAnswers, float successRate) {
    Log::Info("Initial state: {}", Describe(Curriculum().plateLockProgress));
    for (int i = 0; i < simulatedAnswers; i++)
        NotifyTaskCompleted("TEST", Random::Value() < successRate);
    Log::Info("End state ({} answers with {}% success rate later): {}", simulatedAnswers,
              successRate * 100, Describe(Curriculum().plateLockProgress));
}

void PlateLockTaskCreator::PrepareForTaskGeneration() {
    const Words all = WordManager::GetAllLoadedWords(true);
    // words_ stays empty here, so the next request tries again.
    if (all.empty()) return Log::Error("notYetLoaded");
    // Bucket n - 1 holds the words of n letters. The list must end with its longest word, because
    // that one decides the number of buckets.
    words_.resize(std::max(1, Unicode::Length(all.back())));
    for (const std::string& word : all) {
        if (const int length = Unicode::Length(word); length > 1)
            words_[length - 1].push_back(Utils::GetProperCapsNoun(word));
    }
    const Language language = SaveManager::currentProfile()->language;
    const Alphabet& alphabet = LocalizationManager::RequireAlphabet(language);
    // The first bucket comes from the alphabet, which is why one-letter words were passed over
    // above.
    words_[0] = alphabet.vowels;
    std::ranges::copy(alphabet.consonantsUsedInTheGame, std::back_inserter(words_[0]));
    // Done last, so that single letters can be excluded too, as one language needs.
    for (const std::string& excluded : ExclusionList(language)) {
        for (Words& bucket : words_) std::erase(bucket, excluded);
    }
}

PlateLockTaskCreator::Words PlateLockTaskCreator::GenerateTask() {
    PlateLockProgress& p = Curriculum().plateLockProgress;
    // Checked before KeepInRange, which would lower the count without a word in the log.
    if (p.padlockAlternativeCount > mostAlternatives) {
        Log::Error(
            "Number of alternatives for padlock was above 6, but this error was corrected "
            "automatically. Please review PadlockTaskCreator!");
        p.padlockAlternativeCount = mostAlternatives;
    }
    KeepInRange(p);
    // The cast drops the fraction, so 2.75 still gives two alternatives.
    return GenerateTask(static_cast<int>(p.padlockAlternativeCount), p.maxNumberOfLettersForPadlock,
                        p.maxLevenshteinDistanceForPadlock, p.padlockForceSameFirstLetter);
}

PlateLockTaskCreator::Words PlateLockTaskCreator::GenerateTask(int numberOfAlternatives,
                                                               int maxLetters,
                                                               int levenshteinDistance,
                                                               bool forceSameFirstLetter) {
    if (words_.empty()) PrepareForTaskGeneration();
    if (words_.empty()) {
        Log::Error(
            "Padlock Task Creator failed to generate list of words after numerous attempts.");
        return {};
    }
    int length = std::max(1, maxLetters);
    // An empty length gives way to the next longer one: if no word has four letters, five are
    // tried.
    for (; length <= std::ssize(words_) && words_[length - 1].empty(); length++)
        Log::Info("Increasing difficullity because no words with length: {} was found.", length);
    // Past the last bucket there are no words left to use, and letters serve instead.
    if (length == 1 || length > std::ssize(words_)) return GenerateLetters(numberOfAlternatives);

    const std::string answer = Random::Pick(words_[length - 1]);
    Words quiz{answer};
    const auto isShort = [&] { return std::ssize(quiz) < numberOfAlternatives; };
    int distance = levenshteinDistance;
    // Widens the distance by one until the quiz is full or the distance has reached the word's
    // length. Four letters and distance 2 allow rounds at 2, 3 and 4. After that the quiz may
    // still be short of words.
    do {
        for (const std::string& word : GetSimilarWords(answer, distance, forceSameFirstLetter)) {
            // A wider round finds the words of the round before again, so those must be skipped.
            if (isShort() && std::ranges::count(quiz, word) == 0) quiz.push_back(word);
        }
    } while (isShort() && distance++ < length);
    return quiz;
}

PlateLockTaskCreator::Words PlateLockTaskCreator::GenerateLetters(int count) const {
    Words letters = words_[0];
    Random::Shuffle(letters);
    // Asking for more letters than there are gives all of them. After the shuffle the first is a
    // random answer.
    letters.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(letters)));
    for (std::string& letter : letters) {
        // A capital I is too like a small l.
        if (letter != "i" && Random::Value() < 0.5f) letter = Unicode::ToUpper(letter);
    }
    return letters;
}

PlateLockTaskCreator::Words PlateLockTaskCreator::GetSimilarWords(const std::string& correctWord,
                                                                  int maxLevenshteinDistance,
                                                                  bool forceSameFirstLetter) const {
    const int length = Unicode::Length(correctWord);
    // Index i stands for words of i + 1 letters. An answer of three letters at distance 1 looks at
    // indices 2 and 3, that is three and four letters. One of seven finds nothing at distance 1,
    // as distractors end at six, and needs distance 2. The lower bound of 1 keeps single letters
    // out.
    const int end = std::min(
        {length + maxLevenshteinDistance, longestDistractor, static_cast<int>(words_.size())});
    Words similar;
    for (int i = std::max(length - maxLevenshteinDistance, 1); i < end; i++) {
        std::ranges::copy_if(words_[i], std::back_inserter(similar), [&](const std::string& word) {
            // The cheap tests come first, so the distance is worked out just for words that pass
            // them.
            return word != correctWord &&
                   (!forceSameFirstLetter || Unicode::First(word) == Unicode::First(correctWord)) &&
                   Tamrion::Helpers::WordHelper::GetLevenshteinDistance(word, correctWord) <=
                       maxLevenshteinDistance;
        });
    }
    // The caller takes words from the front until it has enough, so without this the shorter ones
    // would be favoured.
    Random::Shuffle(similar);
    return similar;
}
