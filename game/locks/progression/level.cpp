/*
 * Draws the words of a puzzle by weighted chance, and works out how many a level asks for.
 * GetWords settles the answer first, and its length then narrows the rules for the other words.
 * Each word goes into the PuzzleInfo through Take before the next is drawn, and rules that find
 * nothing drop out along the way. The rest describes the levels, as JSON fields and as text.
 */
#include "game/locks/progression/level.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/storage/json.h"
#include "platform/text/unicode.h"

namespace Tumo::Progression {
namespace {

using RuleSets = std::vector<Level::RuleSet>;

constexpr int longestWord = 10;

// Chances are weights and need not add up to 1: with 1 and 3, a draw of 2.5 passes the first,
// leaving 1.5, and stops at the second. The last rule is returned whenever no earlier one matches,
// so rounding cannot lead past the end. The list must not be empty.
RuleSets::iterator SelectRule(RuleSets& rules) {
    float total = 0;
    for (const auto& set : rules) total += set.chance;
    float left = Random::Range(0.f, total);
    return std::find_if(rules.begin(), rules.end() - 1,
                        [&](const auto& set) { return (left -= set.chance) <= 0; });
}

/// A rule that finds no word is not asked again.
std::optional<std::string> DrawWord(RuleSets& rules, const PuzzleInfo& info) {
    while (!rules.empty()) {
        const auto chosen = SelectRule(rules);
        if (auto word = chosen->rule.GetWord(info)) return word;
        // This shortens the caller's list, so the rule stays out for the rest of the puzzle.
        rules.erase(chosen);
    }
    return std::nullopt;
}

void KeepLengths(RuleSets& rules, int min, int max) {
    std::erase_if(rules, [&](const auto& set) {
        return set.rule.letterCount < min || set.rule.letterCount > max;
    });
}

}  // namespace

int PlateLockSet::GetKeyholeCount(int level, int points) const {
    // It grows over each ten points, and drops back for the next ten.
    const int byPoints = static_cast<int>(std::floor((points - 1) % 10 / 3.f));
    // At level 3 with 18 points this is 1 + 1 + 2 = 4, and with 21 points it is back at 2. With no
    // points `byPoints` is -1, so level 0 comes to 0 and needs the clamp.
    const int count = keyholeOverride > 0 ? keyholeOverride : level / 2 + 1 + byPoints;
    return std::clamp(count, 1, mostKeyholes);
}

bool Level::IsValidForTest(TestType test) const {
    return (test == TestType::PlateLock && plateLock.isValid) ||
           (test == TestType::SpinnerLock && spinnerLock.isValid);
}

int Level::GetWordCount(TestType test, int points, int levelIndex) const {
    switch (test) {
        case TestType::SpinnerLock:
            return std::clamp(spinnerLock.keyCount, 1, SpinnerLockSet::mostKeys);
        case TestType::PlateLock: return plateLock.GetKeyholeCount(levelIndex, points);
        default: return std::min(levelIndex + 1, PlateLockSet::mostKeyholes);
    }
}

Puzzle Level::GetWords(PuzzleInfo info, const Rule& forcedProgressionRule) const {
    // A copy, because the filters and draws below erase rules that the level needs for its next
    // puzzle.
    RuleSets rules = ruleset;
    KeepLengths(rules, 0, longestWord);

    const LetterCollection& letters = SaveManager::currentProfile()->curriculum.letterCollection;
    std::optional<std::string> answer;
    if (!letters.GetPartiallyCollectedAlphabet(info.testType).empty())
        answer = forcedProgressionRule.GetWord(info);
    if (!answer) answer = DrawWord(rules, info);
    // The next line needs an answer, so a default rule is the last resort when neither the forced
    // rule nor the level's own gave one.
    if (!answer) answer = Rule().GetWord(info);
    info.Take(*answer);

    // A letter among long words, or a word among letters, is told apart without reading.
    const int length = Unicode::Length(*answer);
    // An answer of one letter keeps the rules for up to one letter, one of two letters keeps them
    // all, and a longer one keeps those for 2 to 10.
    KeepLengths(rules, length > 2 ? 2 : 0, length == 1 ? 1 : longestWord);

    const int count = GetWordCount(info.testType, info.points, info.levelIndex);
    while (std::ssize(info.puzzle) < count) {
        const auto word = DrawWord(rules, info);
        // Running out of rules gives a shorter puzzle, not an error.
        if (!word) break;
        info.Take(*word);
    }
    return info.puzzle;
}

std::string Level::RuleSet::displayName() const {
    return fmt::format("{} chance for: {}", chance, rule.displayName());
}

std::string Level::GetOdds() const {
    float total = 0;
    for (const RuleSet& set : ruleset) total += set.chance;
    if (total == 0) return "Invalid Range!";
    std::string odds = fmt::format("Chance Total: {}", total);
    for (const RuleSet& set : ruleset)
        odds += fmt::format("\n{:.2f}%:\t{}", set.chance / total, set.rule.displayName());
    return odds;
}

void PlateLockSet::Describe(JsonFields& f) {
    f("isValid", isValid);
    f("keyholeOverride", keyholeOverride);
}

void SpinnerLockSet::Describe(JsonFields& f) {
    f("isValid", isValid);
    f("keyCount", keyCount);
}

void Level::RuleSet::Describe(JsonFields& f) {
    // The rule uses the same JSON object, so its fields stand beside "chance" and not in a nested
    // one.
    rule.Describe(f);
    f("chance", chance);
}

void Level::Describe(JsonFields& f) {
    f("minimumWordLengthForScoring", minimumWordLengthForScoring);
    f("pointsRequirement", pointsRequirement);
    f("ruleset", ruleset);
    f("plateLock", plateLock);
    f("spinnerLock", spinnerLock);
}

}  // namespace Tumo::Progression
