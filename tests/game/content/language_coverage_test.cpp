// What each language shows and says, checked whole: every character has a glyph, every text key
// that the code names is there, and every word, letter and sentence that can be spoken has a clip.
// The framework's tables are checked the same way, for each locale that has one.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "family/shell/localization/localization_provider.h"
#include "family/shell/localization/localize_text.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/content/words/language_rule_check.h"
#include "game/flow/content_managers.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/words/word_manager.h"
#include "game/save/curriculum/bubble_pair.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/records/book_word_manager.h"
#include "platform/core/enum_names.h"
#include "platform/device/device.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "platform/text/font.h"
#include "platform/text/string_tables.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "tests/harness/app_test.h"
#include "tests/harness/child.h"

namespace {

namespace Narrator = Audio::AssetBundleSounds::Narrator;

/// The table of the framework's texts that a device in the language's region reads. Regions
/// without a table of their own read their language's.
std::string FamilyLocale(Language language) {
    static const std::map<Language, std::string> locales{
        {Language::US_English, "en"},
        {Language::UK_English, "en"},
        {Language::Norwegian, "nb"},
        {Language::Swedish, "sv"},
        {Language::German, "de"},
        {Language::French, "fr"},
        {Language::Canadian_French, "fr-CA"},
        {Language::Italian, "it"},
        {Language::LatAm_Spanish, "es"},
        {Language::Brazilian_Portuguese, "pt-BR"},
    };
    return locales.at(language);
}

Json LoadJson(const std::string& path) {
    return ParseJson(Resources::LoadText(path).value());
}

std::map<std::string, std::string> FamilyTexts(const std::string& locale) {
    return LoadJson("StringTables/ZevrinFamily/" + locale)
        .get<std::map<std::string, std::string>>();
}

/// Of "!", "?", ":" and ";", those that a language sets apart from the word before by a space that
/// does not break. There is no space before the others.
std::u32string_view SpacedMarks(Language language) {
    if (language == Language::French) return U"!?:;";
    return language == Language::Canadian_French ? U":" : U"";
}

/// Whether a space lets a mark begin a line, or stands where the language puts none.
bool HasMisplacedSpace(const std::string& text, std::u32string_view spaced) {
    static constexpr std::u32string_view marks = U"!?:;";
    const std::u32string characters = Unicode::Decode(text);
    for (std::size_t at = 1; at < characters.size(); ++at) {
        const char32_t mark = characters[at], before = characters[at - 1];
        if (marks.find(mark) == marks.npos || !Unicode::IsWhiteSpace(before)) continue;
        if (spaced.find(mark) == spaced.npos || before != U'\u00A0') return true;
    }
    return false;
}

void CollectStrings(const Json& json, std::vector<std::string>& into) {
    if (json.is_string()) into.push_back(json.get<std::string>());
    if (json.is_array() || json.is_object()) {
        for (const Json& item : json) CollectStrings(item, into);
    }
}

/// The text of each source file of the program.
std::vector<std::string> Sources() {
    std::vector<std::string> sources;
    for (const char* folder : {"app", "game", "family"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(TUMO_PROJECT) / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream file(entry.path());
            sources.push_back((std::stringstream() << file.rdbuf()).str());
        }
    }
    return sources;
}

/// The first group of each match, in the sources that contain the hint.
std::set<std::string> Matches(const std::vector<std::string>& sources, std::string_view hint,
                              const char* pattern) {
    const std::regex expression(pattern);
    std::set<std::string> found;
    for (const std::string& text : sources) {
        if (!Strings::Contains(text, hint)) continue;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), expression);
             it != std::sregex_iterator(); ++it)
            found.insert((*it)[1]);
    }
    return found;
}

/// A key, or a prefix that ends in a separator and that the code completes.
bool Resolves(const std::string& key, const std::map<std::string, std::string>& texts,
              char separator) {
    if (key.ends_with(separator)) {
        return std::ranges::any_of(texts, [&](const auto& entry) {
            return entry.first.starts_with(key) && !entry.second.empty();
        });
    }
    const auto found = texts.find(key);
    return found != texts.end() && !found->second.empty();
}

class LanguageCoverage : public AppTest, public testing::WithParamInterface<Language> {
protected:
    LanguageCoverage() {
        StartChild(language());
        OpenScene([] { AddContentManagers(); });
        RunFor(1);
    }

    Language language() const { return GetParam(); }
    const Alphabet& alphabet() const { return LocalizationManager::RequireAlphabet(language()); }
    Json TextAsset(const std::string& name) const {
        return LoadJson(LocalizationManager::TextAssetPath(language(), name));
    }
    std::map<std::string, std::string> Furniture() const {
        return TextAsset("localizedFurniture").get<std::map<std::string, std::string>>();
    }
    /// All that the game shows of the language: texts, furniture and the book.
    std::vector<std::string> GameTexts() const {
        std::vector<std::string> texts;
        for (const auto& [key, text] : LocalizationManager::GetTextDictionary(language()))
            texts.push_back(text);
        for (const auto& [key, text] : Furniture()) texts.push_back(text);
        CollectStrings(TextAsset("bookLayout"), texts);
        CollectStrings(TextAsset("bookDictionary"), texts);
        return texts;
    }
    /// The words of the reward cards' titles, as a card looks them up.
    std::set<std::string> CardWords() const {
        std::set<std::string> words;
        for (const auto& [key, text] : LocalizationManager::GetTextDictionary(language())) {
            if (!key.starts_with("Cards.")) continue;
            for (std::string word : Strings::SplitAtAny(Strings::Replace(text, "\\n", " "), U" \n",
                                                        Strings::EmptyParts::Drop)) {
                word = LanguageRuleCheck::GetLanguageExeptions(word);
                std::erase(word, '\'');
                words.insert(word);
            }
        }
        return words;
    }
};

TEST_P(LanguageCoverage, EveryCharacterThatItShowsHasAGlyph) {
    std::vector<std::string> texts = GameTexts();
    for (const auto& [key, text] : FamilyTexts(FamilyLocale(language()))) texts.push_back(text);
    std::ranges::copy(WordManager::GetAllWordsList(), std::back_inserter(texts));
    for (const BubblePair& pair : CurriculumData::PopulateBubbleData(language()))
        texts.push_back(pair.word);
    for (const std::string& letter : alphabet().fullAlphabet()) {
        texts.push_back(letter);
        texts.push_back(Unicode::ToUpper(letter));
    }
    ASSERT_GT(texts.size(), 500u);

    std::map<char32_t, std::string> missing;
    for (const std::string& text : texts) {
        for (const char32_t character : Unicode::Decode(text)) {
            if (Unicode::IsControl(character)) continue;
            if (!Font::normal.HasGlyph(character) || !Font::bold.HasGlyph(character))
                missing.emplace(character, text);
        }
    }
    for (const auto& [character, text] : missing)
        ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(character) << " in \""
                      << text << '"';
}

// French sets ! ? : and ; apart by a space that does not break, or a mark could begin a line of
// its own; Quebec sets only ":" apart, and the other languages none.
TEST_P(LanguageCoverage, EveryTextSpacesItsMarksAsTheLanguageDoes) {
    const std::vector<std::string> texts = GameTexts();
    ASSERT_GT(texts.size(), 100u);
    for (const std::string& text : texts)
        EXPECT_FALSE(HasMisplacedSpace(text, SpacedMarks(language()))) << text;
}

TEST_P(LanguageCoverage, EveryTextKeyThatTheCodeNamesResolves) {
    const auto sources = Sources();
    std::map<std::string, std::string> texts;
    for (const auto& [key, text] : LocalizationManager::GetTextDictionary(language()))
        texts.emplace(key, text);
    ASSERT_FALSE(texts.empty());

    // The game's texts, by a dotted key whose first part is one of the file's.
    std::set<std::string> families;
    for (const auto& [key, text] : texts) families.insert(key.substr(0, key.find('.')));
    std::set<std::string> gameKeys;
    for (const std::string& key :
         Matches(sources, "", R"re("([A-Z][A-Za-z]*(?:\.[A-Za-z0-9_]+)+\.?)")re")) {
        if (families.contains(key.substr(0, key.find('.')))) gameKeys.insert(key);
    }
    EXPECT_GT(gameKeys.size(), 25u);
    for (const std::string& key : Matches(sources, "AlertText", R"re(AlertText\("([^"]+)")re"))
        gameKeys.insert("Generic.Alert." + key);
    for (const Json& group : LoadJson("Achievements")) {
        for (const Json& achievement : group["achievements"]) {
            const std::string key = achievement["id"];
            if (key.find('.') != key.npos) gameKeys.insert(key);
        }
    }
    for (const Language each : EnumValues<Language>())
        gameKeys.insert("Download.Description." + EnumName(each));
    for (const std::string& key : gameKeys) EXPECT_TRUE(Resolves(key, texts, '.')) << key;
}

TEST_P(LanguageCoverage, EverythingThatCanBeSpokenHasAClip) {
    const auto says = [](const std::string& text) {
        return Unicode::Length(text) == 1 ? !!Narrator::Letters::TryFind(text)
                                          : !!Narrator::Words::TryFind(text);
    };
    for (const std::string& letter : alphabet().fullAlphabet())
        EXPECT_TRUE(Narrator::Letters::TryFind(letter)) << letter;
    ASSERT_GT(WordManager::GetAllWordsList().size(), 100u);
    for (const std::string& word : WordManager::GetAllWordsList()) EXPECT_TRUE(says(word)) << word;
    for (const auto& word : BookWordManager::GetAllBookWords(language()))
        EXPECT_TRUE(Narrator::Words::TryFind(word->word)) << word->word;
    for (const auto& [key, text] : Furniture()) EXPECT_TRUE(Narrator::Words::TryFind(text)) << key;

    using enum Narrator::Words::Library::Bits;
    std::set<std::string> cardWords = CardWords();
    // A character's card bears its name.
    for (const std::string& vowel : alphabet().vowels) {
        const ActorIndex actor = VerozeroHelper::GetActorIndexByVowel(vowel, language());
        cardWords.insert(VerozeroHelper::GetVerozeroDisplayNameByActorIndex(actor));
    }
    ASSERT_GT(cardWords.size(), 20u);
    for (const std::string& word : cardWords)
        EXPECT_TRUE(Narrator::Words::TryFind(word, BookWords | RewardCards | Names | Letters))
            << word;

    for (const BubblePair& pair : CurriculumData::PopulateBubbleData(language())) {
        const bool eitherWay = pair.word.starts_with('*');
        const auto halves = Strings::Split(pair.word.substr(eitherWay ? 1 : 0), "-");
        ASSERT_EQ(halves.size(), 2u) << pair.word;
        for (const std::string& half : halves) EXPECT_TRUE(says(half)) << pair.word;
        EXPECT_TRUE(Narrator::Words::TryFind(halves[0] + halves[1])) << pair.word;
        if (eitherWay) EXPECT_TRUE(Narrator::Words::TryFind(halves[1] + halves[0])) << pair.word;
    }
}

TEST_P(LanguageCoverage, EveryNarratorLineThatTheGameAsksForIsThere) {
    using namespace Narrator;
    using Audio::AssetBundleSounds::ActorGroup;
    using Audio::AssetBundleSounds::Pool;
    const Language spoken = language();
    for (const std::string& vowel : alphabet().vowels) {
        SCOPED_TRACE(vowel);
        for (const ActorGroup* group : {&Names::Normal, &Names::Energetic,
                                        &Instructions::LevelGoals, &RewardCards::findCharacters})
            EXPECT_TRUE(group->GetByVowel(vowel, spoken).Get())
                << group->GetByVowel(vowel, spoken).GetPath();
        EXPECT_TRUE(Book::Stickers::GetByVowel(vowel).Get());
        EXPECT_TRUE(HouseSentences::VerozeroConditional.GetByVowel(vowel, spoken).Get());
    }
    EXPECT_TRUE(Book::Stickers::GetByActor(ActorIndex::troll).Get());
    for (const char* line :
         {"troll_jippi", "troll_moveletters", "troll_puzzleletters", "troll_thankyou"})
        EXPECT_TRUE(Troll::dialogue.TryGetClip(line)) << line;
    for (const Pool* pool :
         {&Troll::feedback, &Instructions::spinnerLock, &HouseSentences::notEnoughCoins,
          &HouseSentences::plentifulCoins, &HouseSentences::unconditional,
          &HouseSentences::QuantityConditional::fivePiecesOfFurniture,
          &RewardCards::allFurnitureGlobal, &RewardCards::allFurnitureHouses,
          &RewardCards::breakCrystals, &RewardCards::buyFurniture, &RewardCards::collectStars,
          &RewardCards::completeChapter1, &RewardCards::completeChapter2,
          &RewardCards::completeChapter3, &RewardCards::unlockCages, &RewardCards::unlockHouses,
          &RewardCards::solveBubbles})
        EXPECT_TRUE(pool->Get()) << pool->GetPath();
}

using RegionalTexts = AppTest;

// A regional language says in its own words what its base says otherwise.
TEST_F(RegionalTexts, SayWhatTheRegionSays) {
    const struct {
        Language language;
        const char* key;
        const char* text;
    } cases[]{
        {Language::Canadian_French, "Generic.Alert.ServerNotReached", "Serveur inaccessible"},
        {Language::Canadian_French, "Introduction.Ready.Title", "On y va!"},
        {Language::Canadian_French, "Download.Description.French",
         "Téléchargement\u00A0: français de France"},
        {Language::French, "Generic.Alert.ServerNotReached", "Serveur injoignable"},
        // The card of the first cages, like the sentences read with it, speaks of friends set free.
        {Language::Brazilian_Portuguese, "Cards.Cages.1", "Livres\nenfim"},
        {Language::French, "Cards.Cages.1", "Enfin\nlibres"},
    };
    for (const auto& [language, key, text] : cases)
        EXPECT_EQ(LocalizationManager::GetTranslation(key, language), text) << key;
}

using FrameworkTexts = AppTest;

// The parents' screens follow the device's language, in a table of their own: a text that a table
// lacks would be shown in English, and nobody would notice.
TEST_F(FrameworkTexts, EveryTableHasEveryTextThatTheCodeNamesOrEnglishHas) {
    const auto sources = Sources();
    std::set<std::string> keys =
        Matches(sources, "Locali", R"re(\b(?:Localize|LocalizeText|FamilyText)\(\s*"([^"]+)")re");
    keys.merge(Matches(sources, "Localized(", R"re(\bLocalized\([^;]*?,\s*"([^"]+)"\s*\))re"));
    EXPECT_GT(keys.size(), 40u);
    for (const auto& [key, text] : FamilyTexts("en")) keys.insert(key);

    ASSERT_GT(StringTables::availableLocales().size(), 1u);
    for (const std::string& locale : StringTables::availableLocales()) {
        const auto texts = FamilyTexts(locale);
        for (const std::string& key : keys)
            EXPECT_TRUE(Resolves(key, texts, '_')) << locale << ' ' << key;
    }
}

// The same for the parents' screens.
TEST_F(FrameworkTexts, EveryTextSpacesItsMarksAsTheLanguageDoes) {
    for (const std::string& locale : StringTables::availableLocales()) {
        const Language language = locale == "fr"      ? Language::French
                                  : locale == "fr-CA" ? Language::Canadian_French
                                                      : Language::US_English;
        for (const auto& [key, text] : FamilyTexts(locale))
            EXPECT_FALSE(HasMisplacedSpace(text, SpacedMarks(language))) << key << ": " << text;
    }
}

// A device in Quebec shows each of France's texts as Quebec writes it, with no space before "!",
// "?" or ";", as the game's own texts there do; one in France shows France's as they are. Sign-in
// and the videos still hear of French.
TEST_F(FrameworkTexts, ADeviceInQuebecShowsEveryFrenchTextAsQuebecWritesIt) {
    const auto france = FamilyTexts("fr");
    for (const char* device : {"fr-CA", "fr-FR"}) {
        SCOPED_TRACE(device);
        Device::EditFacts().locale = device;
        Await(LocalizationProvider(familyTable).Initialize());
        EXPECT_EQ(LocalizationUtility::GetApplicationLanguageCode(), "fr");
        const bool quebec = device == std::string("fr-CA");
        for (const auto& [key, text] : france) {
            std::string written = text;
            for (const char* mark : {"!", "?", ";"}) {
                if (quebec) written = Strings::Replace(written, std::string("\u00A0") + mark, mark);
            }
            EXPECT_EQ(FamilyText(key).text(), written) << key;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageCoverage, testing::ValuesIn(EnumValues<Language>()),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
