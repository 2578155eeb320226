#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/ordered_map.h"
#include "platform/core/static.h"
#include "platform/scene/behaviour.h"

class BookWord;

/// The score of a level while it is played: the vowels that lie there and that have been eaten,
/// the keywords still to find, and the gold that is not in the child's profile yet. The "percived"
/// amounts are what the counters show while coins are still flying towards them.
class ScoreManager final : public Behaviour {
public:
    static inline Ref<ScoreManager> instance;
    /// Of the level's keywords that are not found yet.
    static inline Static<std::vector<std::string>> keywordGUIDSToFind;
    /// Gold that is collected but not written to the profile. It outlasts scenes.
    static inline Static<int> tempGold;

    static inline Event<int> On_StarAwarded;
    static inline Event<> On_AllKeyWordsFound;
    /// The word, and the key of the Verozero that found it.
    static inline Event<const BookWord&, const std::string&> On_KeywordFound;
    /// With the new amount to show.
    static inline Event<int> On_CoinUpdate;
    static inline Event<int> On_GoldsackUpdate;

    float starAwardTreshold = 0.75f;
    std::vector<std::string> vowelsWithStar;

    void RegisterVowel(const std::string& vowel) { CountVowel(vowel, 1); }
    void UnregisterVowel(const std::string& vowel) { CountVowel(vowel, -1); }
    void RegisterWord(const std::vector<std::string>& vowelsToRegister);
    void UnRegisterWord(const std::vector<std::string>& vowelsToUnregister);
    /// A Verozero has eaten a vowel. The straw is told when that was its last.
    void AddPoints(const std::string& verozeroKey);
    int GetTotalNumberOfVowelsByVerozeroKey(const std::string& verozeroKey) const;
    int GetCurrentNumberOfVowelByVerozeroKey(const std::string& verozeroKey) const;
    bool IsAllOfSpecificVowelFoundByVerozeroKey(const std::string& verozeroKey) const;
    /// Summed over the Verozeros that are in the scene.
    int GetTotalNumberOfVowels() const { return SumOverScene(&Vowels::inLevel); }
    int GetCurrentNumberOfVowels() const { return SumOverScene(&Vowels::eaten); }
    void PrintVowelCount() const;

    static void SetKeyWordGUIDSToFind(const std::vector<std::string>& keywords);
    void RegisterKeyword(std::string word) { keywordsToFind_.push_back(std::move(word)); }
    bool WordIsKeyword(const std::string& word) const;
    /// A keyword counts once.
    void RaportKeywordFound(const BookWord& keyword, const std::string& finderTag);
    /// Aims the camera's edge pointer at the straw.
    static void ActivatePointer();

    static void AddCoin(int amount);
    static void RemoveCoin(int amount) { *tempGold -= amount; }
    static int GetCurrentNumberOfCoins() { return *tempGold; }
    /// These two change the profile. It is for the caller to save it.
    static void WriteTempGoldToSaveData();
    static void AddGoldDirectly(int amount);

    void AddPercivedCoins(int amount);
    void RemovePercivedCoins(int amount) { AddPercivedCoins(-amount); }
    int GetPercivedAmountOfCoins() const { return percivedAmountOfCoins_; }
    void AddPercivedGoldSacks(int amount);
    void RemovePercivedGoldSacks(int amount) { AddPercivedGoldSacks(-amount); }
    void SetPercivedNumberOfGoldSacks(int amount);
    int percivedAmountOfGoldsacks() const { return percivedAmountOfGoldsacks_; }

    void CrystalTouched() { numberOfCrystalsClicked_++; }
    void PickLockSolved() { numberOfPickLocksSolved_++; }
    int GetNumberOfCrystalsTouchedThisLevel() const { return numberOfCrystalsClicked_; }
    int GetNumberOfPickLocksSolved() const { return numberOfPickLocksSolved_; }
    bool CheckIfVowelHasStar(const std::string& vowel) const;

private:
    struct Vowels {
        int inLevel = 0;
        int eaten = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void CountVowel(const std::string& vowel, int change);
    int SumOverScene(int Vowels::* count) const;

    OrderedMap<std::string, Vowels> vowelsByVerozeroKey_;
    std::vector<std::string> keywordsToFind_;
    int percivedAmountOfCoins_ = 0;
    int percivedAmountOfGoldsacks_ = 0;
    int numberOfCrystalsClicked_ = 0;
    int numberOfPickLocksSolved_ = 0;
};
