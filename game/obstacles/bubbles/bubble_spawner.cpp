/*
 * Picks the words that a level's bubbles will spell, shows the halves of the first and holds the
 * others back. SpawnBubbles queues the words and fills further pairs of points with inactive
 * placeholder bubbles, which wait in lockedBubbles_. SolvedWord then records a solved word in the
 * profile and swaps the two oldest placeholders for the halves of the next one, while OnUpdate
 * looks for bubbles to merge. A left half is pushed to the list just before its right one, since
 * partners are found by index.
 */
#include "game/obstacles/bubbles/bubble_spawner.h"

#include <algorithm>
#include <cstdint>

#include "game/foundation/config/globals.h"
#include "game/foundation/current_language.h"
#include "game/foundation/words/vowels.h"
#include "game/level/builder/level_container.h"
#include "game/level/progress/score_manager.h"
#include "game/obstacles/bubbles/bubble_object.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/text/unicode.h"

namespace {

/// Until the child has formed this many words, their halves always stand in reading order.
constexpr int wordsInReadingOrder = 6;
/// So that a word that has been formed ranks behind every one that has not.
constexpr int difficultyPerSolution = 100;

// A reference into the current profile, so the count that SolvedWord raises changes the profile's
// own data.
std::vector<BubblePair>& Progress() {
    return SaveManager::currentProfile()->curriculum.bubbleProgress;
}

// Saturates, since the counts come from a save and a plain sum could overflow.
int NumberOfBubblesSolved() {
    int sum = 0;
    for (const BubblePair& pair : Progress())
        sum = Math::SaturatingAdd(sum, int{pair.numberOfTimesSolved});
    return sum;
}

}  // namespace

void BubbleObjects::Initialize() const {
    // Pairs go by index, 0 with 1 and 2 with 3, so bubbles must enter and leave the list two at a
    // time. A pair with a missing half is skipped.
    for (std::size_t i = 0; i + 1 < bubbles.size(); i += 2) {
        const auto &left = bubbles[i], &right = bubbles[i + 1];
        if (!left || !right) continue;
        left->wantRightNeighbour = right;
        right->wantLeftNeighbour = left;
        if (!left->bubbleWord().mergeBothWays) continue;
        left->wantLeftNeighbour = right;
        right->wantRightNeighbour = left;
    }
}

void BubbleObjects::HandleCollisions() {
    // Comes first because the loops below dereference each entry.
    std::erase_if(bubbles, [](const auto& bubble) { return !bubble || bubble->isDead(); });
    for (const auto& bubble : bubbles) {
        for (const auto& other : bubbles) {
            // At most one merge a call: returning ends both loops, so they do not go on over a
            // list that Merge may have changed.
            if (other != bubble && bubble->CanStickTo(*other)) return bubble->Merge(other);
        }
    }
}

void BubbleSpawner::OnCreate() {
    QuickSuspendBase::OnCreate();
    instance = this;
    LevelContainer::onUnloading.Subscribe(this, &BubbleSpawner::StopUpdates);
}

void BubbleSpawner::OnUpdate() {
    if (!isSuspended()) bubbleObjects_.HandleCollisions();
}

// Ranks by difficulty plus 100 for each time solved: a word of difficulty 3 solved twice scores
// 203 and comes after an unsolved one of 50. Ties keep the order of the progress list. If that is
// empty, the error is logged and the result is empty.
std::deque<BubbleWord> BubbleSpawner::FindBubblesToSpawn(const std::vector<BubblePair>& progress,
                                                         std::size_t count,
                                                         const std::vector<std::string>& vowels) {
    if (progress.empty()) Log::Error("There are no more bubblespairs to sort!");
    std::vector<const BubblePair*> candidates;
    for (const BubblePair& pair : progress) {
        for (const std::string& vowel : vowels) {
            // Pushed once for each vowel that matches, so a pair with two of them stands twice in
            // a row after the stable sort and can take two of the places.
            if (std::ranges::count(pair.containedVowels, vowel) > 0) candidates.push_back(&pair);
        }
    }
    std::ranges::stable_sort(candidates, {}, [](const BubblePair* pair) {
        // Wider, for a save may give either number at its largest.
        return std::int64_t{pair->difficulity} +
               std::int64_t{difficultyPerSolution} * pair->numberOfTimesSolved;
    });
    candidates.resize(std::min(count, candidates.size()));

    std::deque<BubbleWord> words;
    for (const BubblePair* pair : candidates) words.emplace_back(pair->word);
    return words;
}

std::vector<std::string> BubbleSpawner::SpawnBubbles(const std::vector<std::string>& vowels) {
    bubbleSpawnPoints_ = SceneObject::Find(pointsName);
    if (!bubbleSpawnPoints_) return {};
    const auto points = bubbleSpawnPoints_->children();
    // Two points make one word: five points allow two words, and the fifth gets no bubble.
    bubbleWordsToSpawn_ = FindBubblesToSpawn(Progress(), points.size() / 2, vowels);
    // Taken before the queue shrinks, because wordsLeft subtracts the solved words from this
    // total.
    bubbleCount_ = static_cast<int>(bubbleWordsToSpawn_.size());

    std::vector<std::string> texts;
    for (const BubbleWord& word : bubbleWordsToSpawn_) {
        ScoreManager::instance->RegisterWord(
            StringExtensionMethods::GetAllVowels(word.word, CurrentLanguage()));
        texts.insert(texts.end(), {word.left, word.right, word.word});
    }
    // Only the first pair gets a real word. The others get placeholders, and none are made if no
    // word is left waiting.
    for (std::size_t i = 0; i + 1 < points.size() && !bubbleWordsToSpawn_.empty(); i += 2) {
        SpawnPair(i == 0 ? TakeNextWord() : BubbleWord(), points[i]->position(),
                  points[i + 1]->position());
    }
    for (const auto& point : points) point->Destroy();
    bubbleObjects_.Initialize();
    return texts;
}

// The queue must not be empty; both callers check that first.
BubbleWord BubbleSpawner::TakeNextWord() {
    BubbleWord word = std::move(bubbleWordsToSpawn_.front());
    bubbleWordsToSpawn_.pop_front();
    return word;
}

// The left half goes to whichever point ends up first. With x at 5 and 2, reading order swaps them
// so that the left half stands at 2; otherwise it stays at 5. Placeholders draw their order here
// too, and later words inherit it with their positions.
void BubbleSpawner::SpawnPair(const BubbleWord& word, Vec3 first, Vec3 second) {
    const bool inReadingOrder =
        NumberOfBubblesSolved() < wordsInReadingOrder ||
        Random::Value() < Globals::gameConstants().bubblesChanceOfSpawningInCorrectOrder;
    if (inReadingOrder != (first.x < second.x)) std::swap(first, second);
    SpawnBubble(first, word, true);
    SpawnBubble(second, word, false);
}

void BubbleSpawner::SpawnBubble(Vec3 position, const BubbleWord& word, bool left) {
    const std::string& text = left ? word.left : word.right;
    // The length picks the template: a placeholder's single space counts as 0, the locked one, and
    // a half too long for the list logs an error and takes the last.
    const std::size_t length = text == " " ? 0 : Unicode::Length(text);
    if (length >= bubbleTemplates.size()) Log::Error("{} : {}", length, text);

    const auto object = bubbleTemplates.at(std::min(length, bubbleTemplates.size() - 1))
                            .Instantiate(position, 0, bubbleSpawnPoints_);
    object->name = "bubble:" + text;
    const auto bubble = object->Get<BubbleObject>();
    bubble->Initialize(this, word, left);
    bubbleObjects_.bubbles.push_back(bubble);
    if (!bubble->isLocked) return;
    object->SetActive(false);
    lockedBubbles_.push_back(bubble);
}

void BubbleSpawner::SolvedWord(const BubbleWord& word) {
    // Matched by the coded form, star and hyphen included, because that is what FindBubblesToSpawn
    // built the word from.
    const auto pair = std::ranges::find(Progress(), word.coded, &BubblePair::word);
    if (pair != Progress().end()) pair->numberOfTimesSolved++;
    solveCount_++;
    if (bubbleWordsToSpawn_.empty()) return;

    const BubbleWord next = TakeNextWord();
    // Placeholders were queued left before right, so taking them from the front in this order
    // gives each half its own place.
    for (const bool left : {true, false}) {
        const auto placeholder = lockedBubbles_.at(0);
        lockedBubbles_.pop_front();
        SpawnBubble(placeholder->sceneObject()->position(), next, left);
        placeholder->sceneObject()->Destroy();
    }
    // Links the new halves, which were appended without partners.
    bubbleObjects_.Initialize();
}
