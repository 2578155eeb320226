/*
 * Turns a child's score into a level, draws a puzzle from that level, and pays for the solved
 * puzzle in points. Get yields two indexes: one picks the level whose rules draw the words, the
 * other leads to the level that judges the answer. CompletePuzzle then writes streak, letters and
 * score to the current profile. The single instance also holds what changes at run time: the lock
 * type last handed out and the exclusion lists read so far.
 */
#include "game/locks/progression/progression.h"

#include <algorithm>

#include "game/content/localization/localization_manager.h"
#include "game/foundation/development_log.h"
#include "game/foundation/language.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/static.h"
#include "platform/storage/json.h"
#include "platform/text/unicode.h"

namespace Tumo::Progression {
namespace {

/// The entry with the highest threshold that has been reached, or else the first.
template <class Entry>
Entry Reached(const std::vector<Entry>& entries, int Entry::* threshold, int amount) {
    // The search starts from the first entry, so a threshold below that one is never picked, and
    // the list must rise. With thresholds 1, 2 and 4, an amount of 3 gives the entry at 2. An
    // empty list gives a default entry, worth 0 points or a multiplier of 1.
    Entry chosen = entries.empty() ? Entry() : entries.front();
    for (const Entry& entry : entries) {
        if (amount >= entry.*threshold && entry.*threshold > chosen.*threshold) chosen = entry;
    }
    return chosen;
}

std::shared_ptr<Progression> Load() {
    if (auto loaded = Resources::Load<Progression>(Progression::resourceName)) return loaded;
    Log::Warning("LockProgression not found in Resources!");
    const auto bare = std::make_shared<Progression>();
    // Callers index the levels without checking for an empty list, so even the fallback needs one.
    // Without scoring entries, it pays 0 points.
    bare->levels.emplace_back();
    return bare;
}

}  // namespace

Progression& Progression::instance() {
    static Static<std::shared_ptr<Progression>> loaded{Load};
    return **loaded;
}

std::shared_ptr<Progression> Progression::Read() {
    const auto text = Resources::LoadText(resourceName);
    if (!text) return nullptr;
    const auto progression = std::make_shared<Progression>();
    ReadJsonInto(*text, *progression, {.rejectUnknown = true});
    return progression;
}

// Finds the first level, valid for this lock, that the points don't reach yet, and chooses the one
// before it. With valid levels at 0, 10 and 20, 12 points give level 1 and rank 2, while 25 points
// give 2 for both.
Progression::Choice Progression::Get(TestType test, int points) const {
    for (int i = 1; i < std::ssize(levels); i++) {
        if (levels[i].IsValidForTest(test) && points < levels[i].pointsRequirement)
            return {.level = i - 1, .rank = i};
    }
    const int top = GetLastValidLevel(test);
    return {.level = top, .rank = top};
}

int Progression::GetLastValidLevel(TestType test) const {
    int index = static_cast<int>(levels.size()) - 1;
    while (index > 0 && !levels[index].IsValidForTest(test)) index--;
    return index;
}

int Progression::GetLevelIndexForScore(TestType test, int score) {
    // On a ladder of 0, 10 and 20, both 12 and 25 points have rank 2 and so give 1. A single level
    // has rank 0, which the max keeps from becoming -1.
    return std::max(0, instance().Get(test, score).rank - 1);
}

Puzzle Progression::GetPuzzle(TestType test, int points) {
    const Progression& ladder = instance();
    const Choice choice = ladder.Get(test, points);
    const Puzzle words = ladder.levels[choice.level].GetWords({test, points, choice.rank},
                                                              ladder.forcedProgressionRule);
    onTaskGenerated.Raise(words);
    return words;
}

void Progression::CompletePuzzle(const std::string& answer, int numberOfAlternatives, int attempts,
                                 TestType test) {
    const Progression& ladder = instance();
    CurriculumData& curriculum = SaveManager::currentProfile()->curriculum;
    LockProgression& record = test == TestType::SpinnerLock ? curriculum.spinnerLockProgression
                                                            : curriculum.plateLockProgression;
    const Level& level = ladder.levels[GetLevelIndexForScore(test, record.score())];
    // Not the size in bytes: ø takes two bytes in UTF-8, and a length of 1 is what marks the
    // answer as a letter below.
    const int length = Unicode::Length(answer);
    const bool scores = length >= level.minimumWordLengthForScoring;
    if (attempts > 1) {
        record.SetStreak(0);
        if (length == 1) curriculum.letterCollection.UncollectLetter(answer);
    } else {
        // Raised before the points are worked out, so a puzzle counts towards its own streak:
        // after a streak of 2, a first try is paid with the multiplier for 3. An answer too short
        // to score leaves the streak unchanged.
        if (scores) record.SetStreak(Math::SaturatingAdd(record.streak(), 1));
        if (length == 1 && numberOfAlternatives >= ladder.minAlternativesForLetterCollection)
            curriculum.letterCollection.CollectLetter(answer, test);
    }
    if (!scores) return LogInDevelopment("Didn't reach the minimum puzzle length to progress.");
    record.AddScore(ladder.GetPointsValue(attempts, record.streak()));
    LogInDevelopment(EnumName(test) +
                     " progression score is now: " + std::to_string(record.score()));
}

int Progression::GetPointsValue(int numberOfAttempts, int streak) const {
    const int value = Reached(scoring, &SuccessScoring::attempts, numberOfAttempts).value;
    LogInDevelopment(fmt::format("Point value of {} from {} attempts.", value, numberOfAttempts));
    // A loss isn't enlarged by a streak: -5 stays -5, whereas 10 with a multiplier of 3 becomes
    // 30.
    if (value <= 0) return value;
    const int multiplier = Reached(streaks, &StreakMultiplier::streak, streak).multiplier;
    LogInDevelopment(fmt::format("Multiplier of {} from a streak of {}.", multiplier, streak));
    const int points = value * multiplier;
    LogInDevelopment(fmt::format("Earned {} points in {} attempts with a {} streak.", points,
                                 numberOfAttempts, streak));
    return points;
}

TestType Progression::GetNextTestTypeRaw() {
    auto& type = instance().nextTestType_;
    if (!type) type = Random::Value() < 0.5f ? TestType::SpinnerLock : TestType::PlateLock;
    return *type;
}

TestType Progression::GetNextTestType() {
    // The first call draws a type at random here and hands out its opposite, so either lock can
    // come first.
    const bool afterPadlock = GetNextTestTypeRaw() == TestType::PlateLock;
    return instance().nextTestType_.emplace(afterPadlock ? TestType::SpinnerLock
                                                         : TestType::PlateLock);
}

const ExclusionList& Progression::GetExclusionsForLanguage(Language language) {
    // The empty list is stored before the file is looked for, so a language without one warns once
    // and then has no exclusions. Map entries don't move, so the returned reference survives later
    // insertions.
    const auto [entry, isNew] = instance().exclusionLists_.try_emplace(language);
    if (!isNew) return entry->second;
    if (const auto text =
            Resources::LoadText(LocalizationManager::TextAssetPath(language, "languageData"))) {
        entry->second = ReadJson<ExclusionList>(*text);
    } else {
        Log::Warning(
            "Didn't find an exclusion like in the LockProgression that matches the language: {}",
            EnumName(language));
    }
    return entry->second;
}

// The result includes the word itself in both cases, and PuzzleInfo::Take relies on that to remove
// a drawn word from the pool.
std::vector<std::string> WordExclusivities::GetExclusions(const std::string& word) {
    const Language language = SaveManager::currentProfile()->language;
    for (const auto& group : Progression::GetExclusionsForLanguage(language).exclusions) {
        if (std::ranges::count(group.words, word) > 0) return group.words;
    }
    return {word};
}

void SuccessScoring::Describe(JsonFields& f) {
    f("attempts", attempts);
    f("value", value);
}

void StreakMultiplier::Describe(JsonFields& f) {
    f("streak", streak);
    f("multiplier", multiplier);
}

void ExclusionList::Exclusion::Describe(JsonFields& f) {
    f("words", words);
}

void ExclusionList::Describe(JsonFields& f) {
    f("exclusions", exclusions);
}

void Progression::Describe(JsonFields& f) {
    f("levels", levels);
    f("scoring", scoring);
    f("streaks", streaks);
    f("forcedProgressionRule", forcedProgressionRule);
    f("minAlternativesForLetterCollection", minAlternativesForLetterCollection);
    if (levels.empty()) f.Fail("levels", "there must be at least one");
}

}  // namespace Tumo::Progression
