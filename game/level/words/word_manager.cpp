/*
 * Keeps the lists of words and letters in the level, draws glossary words for its slots, and
 * raises events for what is eaten, coloured or confirmed. Words and letters are listed as they
 * register, and a word that has split leaves at the end of the frame. The calls that break or
 * colour them walk copies, as splitting a word registers its letters. A query loads the language's
 * word list, narrows it filter by filter, and draws from what is left through the level builder's
 * controlled random.
 */
#include "game/level/words/word_manager.h"

#include "game/content/localization/localization_manager.h"
#include "game/content/words/gloss_library.h"
#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/verozero_helper.h"
#include "game/foundation/words/narration_manifest.h"
#include "game/foundation/words/vowels.h"
#include "game/level/builder/level_builder.h"
#include "game/level/progress/score_manager.h"
#include "game/level/words/word.h"
#include "game/level/words/word_object.h"
#include "game/save/profile.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

using StringExtensionMethods::GetAllVowels;

namespace {

constexpr float viewMargin = 0.05f;
constexpr int shortestLengthLimit = 3;
constexpr int mostVowelsInRandomWord = 3;
constexpr std::array<std::pair<int, int>, 3> frequencyBands{{{1, 4}, {5, 9}, {10, 15}}};

Static<NarrationManifest> nonWordManifest;

const std::vector<std::string>& AllWords(Language language) {
    return NarratedWords(language);
}

/// A level's slot says "Syntax Error" for a search that could not be read.
std::vector<std::string> PiecesOf(const std::string& search) {
    if (search.empty() || search == "Syntax Error") return {};
    return Strings::Split(search, ",");
}

void Narrow(GlossLibrary& words, const WordQuery& query, Language language) {
    const int letters = static_cast<int>(query.numberOfLetters);
    // With both largerThan and lessThan set, they cancel out and no length filter runs, even if
    // equalTo is set. With just one of them, it wins over equalTo. The letter count has lost its
    // fraction by now, so 5.9 counts as 5.
    if (query.largerThan != query.lessThan) {
        query.largerThan ? words.GetAllWordsWhereCountIsLargerThan(letters)
                         : words.GetAllWordsWhereCountIsLessThan(letters);
    } else if (query.equalTo && !query.lessThan) {
        words.GetAllWordsWhereCountIsExactly(letters);
    }
    // Bands are numbered from 1, so 2 picks the words of frequency 5 to 9. A number outside 1 to 3
    // leaves the words unfiltered.
    if (query.frequenzyOfUse >= 1 && query.frequenzyOfUse <= std::ssize(frequencyBands)) {
        const auto [min, max] = frequencyBands[query.frequenzyOfUse - 1];
        words.GetAllWordsMathingFrequenzyOfUse(min, max);
    }
    // The pieces narrow the same list one after another, so "a,e" keeps the words that contain
    // both.
    for (const auto& piece : PiecesOf(query.rawSearchString)) words.GetAllWordsContaining(piece);
    for (const auto& piece : PiecesOf(query.rawExcludeSearchString)) {
        words.ExcludeWordsContainingLetters(piece);
    }
    for (const auto& keyword : query.excludeKeywords) words.ExcludeWord(keyword);
    if (StringExtensionMethods::IsVowel(query.requiredFirstVowels, language)) {
        words.GetAllWordsContainingVowelAsFirst(Unicode::ToLower(query.requiredFirstVowels));
    }
    if (!query.ignoreNumberOfVowels) {
        words.GetAllWordsWithXNumberOfVowels(query.requiredNumberOfVowels);
    }
    if (!query.ignoreFirstVowelIndex) {
        // The query counts positions from 1 and the library from 0.
        words.GetAllWordsContainingVowelAtFirstIndexOf(query.requireFirstVowelsAtIndex - 1);
    }
}

/// A copy, since what is done to a word may register others.
std::vector<Ref<Word>> Living(std::vector<Ref<Word>> words) {
    std::erase_if(words, [](const Ref<Word>& word) { return !word; });
    return words;
}

}  // namespace

// Sorted by length alone, so vowelsInScene_ also holds the consonants that a split word drops.
void WordManager::RegisterWordsInScene(const Ref<Word>& wordInScene) {
    (Unicode::Length(wordInScene->text) == 1 ? vowelsInScene_ : wordsInScene_)
        .push_back(wordInScene);
}

void WordManager::UnregisterWordFromScene(const Ref<Word>& wordNoLongerInScene) {
    StartRoutine(RemoveAtEndOfFrame(wordNoLongerInScene));
}

Routine WordManager::RemoveAtEndOfFrame(Ref<Word> word) {
    // Until then a split word is still listed, but its object is off, so BreakAllWordsInView
    // passes over it. Letters are not looked for here: they stay in their own list.
    co_await EndOfFrame();
    std::erase(wordsInScene_, word);
}

void WordManager::BreakAllWordsInView() {
    for (const auto& word : Living(wordsInScene_)) {
        const auto& object = word->sceneObject();
        if (object->activeInHierarchy() &&
            CameraManager::instance->IsWithinView(object->position(), viewMargin)) {
            word->SplitWord();
        }
    }
}

void WordManager::ColorAllVowelsOfType(const std::string& verozeroKey) {
    for (const auto& word : Living(wordsInScene_)) word->ApplyColorBoxes(verozeroKey);
    for (const auto& letter : Living(vowelsInScene_)) letter->ApplyColorBoxes(verozeroKey);
    On_VowelsColored.Raise();
}

bool WordManager::IsWordVisible(const Ref<SceneObject>& word) {
    const Vec3 point = Camera::main()->WorldToViewport(word->position());
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

void WordManager::AwardPoints(const WordObject& wordObj, std::string verozeroKey) {
    const auto score = ScoreManager::instance;
    if (Unicode::Length(wordObj.word) > 1) {
        const Language language = LocalizationManager::GetLanguage();
        // Each vowel of a longer word scores for its own Verozero, and the key passed in is
        // overwritten on the way. The event below therefore carries the key of the last vowel in
        // the list, or the one passed in if the word has no vowels.
        for (const std::string& vowel : GetAllVowels(wordObj.word, language)) {
            verozeroKey = VerozeroHelper::GetVerozeroKeyByVowel(vowel, language);
            if (score) score->AddPoints(verozeroKey);
        }
    } else if (score) {
        score->AddPoints(verozeroKey);
    }
    On_VowelConsumed.Raise(verozeroKey, wordObj);
}

std::string WordManager::Query(WordQuery query) {
    const Language language = LocalizationManager::GetLanguage();
    auto words = ReadTxt::Load(LocalizationManager::TextAssetPath(language, "worldWords"));
    if (!words) {
        Log::Warning("Could not populate glossary!");
        return noWord;
    }
    const int seedId = query.caller ? LevelBuilder::SceneObjectToSeed(*query.caller) : 0;
    const auto draw = [seedId](int count) {
        return LevelBuilder::instance->ControlledRandomInt(seedId, 0, count);
    };
    // With neither a search nor a first vowel given, a drawn vowel must be in the word. The query
    // came by value, so the caller's stays empty and its next call draws a vowel again.
    if (query.rawSearchString.empty() && query.requiredFirstVowels.empty()) {
        const auto& vowels = LocalizationManager::RequireAlphabet(language).vowels;
        query.rawSearchString = vowels.at(draw(static_cast<int>(vowels.size())));
    }
    Narrow(*words, query, language);
    // The draw is used as an index, so an empty list must not reach it.
    if (words->size() > 0) return words->Get(draw(words->size()));
    Log::Info("No words in dictonary fit search parameters!");
    return noWord;
}

int WordManager::GetMaxRandomWordLength() const {
    const auto& thresholds = maxRandomWordLengthThresholds;
    const auto profile = SaveManager::currentProfile();
    const auto progress = profile->game.starsEarned + std::ssize(profile->map.wordsOnMap) -
                          Globals::gameConstants().tutorialLevelCount;
    // The thresholds are read as ascending. With 10, 20 and 30, a progress of 5 gives 3, 20 gives
    // 3 + 2 = 5, and 30 gives -1, which QueryGlossary takes as no limit. Without thresholds the
    // answer stays 3.
    if (!thresholds.empty() && progress >= thresholds.back()) return -1;
    const auto reached = std::ranges::count_if(thresholds, [&](int at) { return progress >= at; });
    return shortestLengthLimit + static_cast<int>(reached);
}

Font WordManager::GetFont(Font::Weight fontWeight) const {
    // The weight's enum value is the index, so fontAssets must keep the order of Font::Weight; at
    // throws when the list is too short.
    return fontAssets.at(static_cast<std::size_t>(fontWeight));
}

std::vector<float> WordManager::CharacterPositions(std::string_view word, Font font) {
    std::vector<float> middles;
    float pen = 0;
    for (const char32_t character : Unicode::Decode(word)) {
        const float advance = font.Advance(character);
        // Advances of 2, 4 and 2 give middles at 1, 4 and 7, measured from the word's left edge.
        middles.push_back(pen + advance / 2);
        pen += advance;
    }
    return middles;
}

std::vector<std::string> WordManager::GetAllLoadedWords(bool sortedByLength) {
    const auto& words = AllWords(LocalizationManager::GetLanguage());
    if (!sortedByLength) return words;
    // A multimap keeps words of equal length in the order they were put in.
    std::multimap<int, std::string> byLength;
    for (const std::string& word : words) byLength.emplace(Unicode::Length(word), word);
    const auto sorted = std::views::values(byLength);
    return {sorted.begin(), sorted.end()};
}

const std::vector<std::string>& WordManager::allNonWords() {
    return nonWordManifest->For(LocalizationManager::GetLanguage(), "allNonWordAudioWordsManifest");
}

std::string WordManager::GetRandomWordWithLessThan4UniqueVowels(Language language) {
    // Shuffled as it goes, so every word is tried at most once and the first few usually do.
    for (auto left = AllWords(language); !left.empty(); left.pop_back()) {
        // The drawn word is swapped to the back, where the loop's pop_back drops it if it does not
        // fit. This uses Random, not the seeded draw of Query.
        std::swap(left[Random::Index(left.size())], left.back());
        const std::string& word = left.back();
        const auto vowels = std::ssize(GetAllVowels(word, language));
        if (vowels >= 1 && vowels <= mostVowelsInRandomWord && Unicode::Length(word) > 1 &&
            !Strings::Contains(word, " ")) {
            return word;
        }
    }
    const std::string message = "No narrated word of " + EnumName(language) + " can be a keyword";
    Log::Error(message);
    throw Error(message);
}

void WordManager::WordConfirmedEvent(std::string word, float delay) {
    newConfirmedWords_.push_back(std::move(word));
    // One routine serves the whole queue, so the delay of a word that joins while it runs is not
    // used. Two words confirmed together with a delay of 2 are announced after about 2 and 4
    // seconds.
    if (!announcing_.isRunning()) announcing_ = StartRoutine(AnnounceConfirmedWords(delay));
}

Routine WordManager::AnnounceConfirmedWords(float delay) {
    while (!newConfirmedWords_.empty()) {
        co_await Seconds(delay);
        // Copied and popped before the event, so a listener may confirm another word; the loop
        // finds it on its next turn.
        const std::string word = newConfirmedWords_.front();
        newConfirmedWords_.pop_front();
        On_NewWordConfirmed.Raise(word, false);
    }
}
