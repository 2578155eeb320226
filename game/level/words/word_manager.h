#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/text/font.h"

class Word;
struct WordObject;
enum class Language;

/// What a word slot of a level asks of the word list.
struct WordQuery {
    /// How `numberOfLetters` counts: exactly, at most, at least. The last two together cancel out.
    bool equalTo = false;
    bool lessThan = false;
    bool largerThan = false;
    float numberOfLetters = 0;
    /// 1, 2 and 3 are the frequencies 1 to 4, 5 to 9 and 10 to 15. Anything else takes all.
    int frequenzyOfUse = 0;
    /// Pieces that the word must all contain, between commas. If this and the next are both empty,
    /// a core vowel is drawn.
    std::string rawSearchString;
    std::string requiredFirstVowels;
    std::string rawExcludeSearchString;
    int requiredNumberOfVowels = 0;
    /// Counted from 1.
    int requireFirstVowelsAtIndex = 0;
    bool ignoreNumberOfVowels = true;
    bool ignoreFirstVowelIndex = true;
    std::vector<std::string> excludeKeywords;
    /// The slot's object. In one level the same slot always gets the same word.
    Ref<SceneObject> caller;
};

/// The words of a scene: it knows those that lie there, picks the texts of a level's word slots,
/// scores what is eaten, and measures letters. It also has the list of all narrated words.
class WordManager final : public Behaviour {
public:
    /// What Query answers when no word fits.
    static constexpr const char* noWord = "?";

    static inline Ref<WordManager> instance;
    /// With the key of the Verozero that was scored.
    static inline Event<const std::string&, const WordObject&> On_VowelConsumed;
    /// The word, and whether it is the first time.
    static inline Event<const std::string&, bool> On_NewWordFound;
    static inline Event<const std::string&, bool> On_NewWordConfirmed;
    /// Once ColorAllVowelsOfType has marked the words that lie free, for those held elsewhere.
    static inline Event<> On_VowelsColored;

    /// Normal, bold and thin.
    std::array<Font, 3> fontAssets{Font::normal, Font::bold, Font::thin};
    /// At each of these, random words may have another letter; from the last on, any number.
    std::vector<int> maxRandomWordLengthThresholds{40, 84, 110, 140, 189};

    const std::vector<Ref<Word>>& wordsInScene() const { return wordsInScene_; }
    /// The single letters.
    const std::vector<Ref<Word>>& vowelsInScene() const { return vowelsInScene_; }
    void RegisterWordsInScene(const Ref<Word>& wordInScene);
    /// At the end of the frame, so it is safe while the list is walked.
    void UnregisterWordFromScene(const Ref<Word>& wordNoLongerInScene);
    void BreakAllWordsInView();
    /// Marks a Verozero's vowels in every word and letter, those in traps too.
    void ColorAllVowelsOfType(const std::string& verozeroKey);
    static bool IsWordVisible(const Ref<SceneObject>& word);

    /// A letter scores for this Verozero; each vowel of a word for the one that eats it.
    static void AwardPoints(const WordObject& wordObj, std::string verozeroKey);

    static std::string Query(WordQuery query);
    /// By the child's progress; -1 for no limit.
    int GetMaxRandomWordLength() const;

    Font GetFont(Font::Weight fontWeight) const;
    /// These take a WorldText or a Label, and measure in its font at an em of 100.
    static float GetXAdvanceFromTextAsset(char32_t c, const auto& textObject) {
        return textObject->style().font.Advance(c);
    }
    static float SumOfXAdvance(std::string_view text, const auto& textObject) {
        return textObject->style().font.Advance(text);
    }
    /// The middle of each character, from the word's beginning.
    static std::vector<float> GetCharacterPositionArray(std::string_view word,
                                                        const auto& textObject) {
        return CharacterPositions(word, textObject->style().font);
    }

    /// Every narrated word of the current language.
    static std::vector<std::string> GetAllWordsList() { return GetAllLoadedWords(false); }
    static std::vector<std::string> GetAllLoadedWords(bool sortedByLength);
    /// What is narrated but is no word.
    static const std::vector<std::string>& allNonWords();
    /// A narrated word with one to three vowels and at least two letters. Logs and throws an Error
    /// if the language has none.
    static std::string GetRandomWordWithLessThan4UniqueVowels(Language language);

    /// Words are announced one at a time, each `delay` seconds after the one before.
    void WordConfirmedEvent(std::string word, float delay);

private:
    static std::vector<float> CharacterPositions(std::string_view word, Font font);

    void OnCreate() override { instance = this; }
    Routine RemoveAtEndOfFrame(Ref<Word> word);
    Routine AnnounceConfirmedWords(float delay);

    std::vector<Ref<Word>> wordsInScene_;
    std::vector<Ref<Word>> vowelsInScene_;
    std::deque<std::string> newConfirmedWords_;
    RoutineHandle announcing_;
};
