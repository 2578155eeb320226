#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/foundation/suspension/quick_suspend_base.h"
#include "game/obstacles/bubbles/bubble_word.h"
#include "platform/scene/template.h"

class BubbleObject;
struct BubblePair;

/// The bubbles of a level, each word's left half just before its right.
class BubbleObjects {
public:
    std::vector<Ref<BubbleObject>> bubbles;

    /// Tells each who its partner is.
    void Initialize() const;
    /// Sticks the first two together that touch.
    void HandleCollisions();
};

/// Runs a level's bubble game. It chooses the words that the child has formed least often, and
/// shows their halves, one word at a time, at the children of the object "bubbles".
class BubbleSpawner final : public QuickSuspendBase {
public:
    static constexpr const char* pointsName = "bubbles";

    static inline Ref<BubbleSpawner> instance;

    /// By the number of letters. The first is the placeholder, and the last also takes more.
    std::vector<Template> bubbleTemplates;
    Template wordTemplate;
    Template bubbleBurstParticleTemplate;
    /// A dragged bubble's speed for each unit of distance to the finger.
    float moveSpeed = 4;
    int awardCoins = 5;

    /// Gives all that the narrator may have to say: each word's halves, and the word.
    std::vector<std::string> SpawnBubbles(const std::vector<std::string>& vowels);
    /// Records it, and brings the next.
    void SolvedWord(const BubbleWord& word);
    int wordsLeft() const { return bubbleCount_ - solveCount_; }
    void StopUpdates() { SetEnabled(false); }

    /// Short ones that are new to the child come first. One with two of the vowels counts twice.
    static std::deque<BubbleWord> FindBubblesToSpawn(const std::vector<BubblePair>& progress,
                                                     std::size_t count,
                                                     const std::vector<std::string>& vowels);

private:
    void OnCreate() override;
    void OnUpdate() override;

    BubbleWord TakeNextWord();
    void SpawnPair(const BubbleWord& word, Vec3 first, Vec3 second);
    void SpawnBubble(Vec3 position, const BubbleWord& word, bool left);

    Ref<SceneObject> bubbleSpawnPoints_;
    BubbleObjects bubbleObjects_;
    std::deque<Ref<BubbleObject>> lockedBubbles_;
    std::deque<BubbleWord> bubbleWordsToSpawn_;
    int bubbleCount_ = 0;
    int solveCount_ = 0;
};
