/*
 * Turns a language's content into the text and JSON files of its resource folder. WriteTextAssets
 * is the main entry: most files come straight from the content through one small function each,
 * which builds a Json value that Write saves. The jigsaw dictionary takes a longer path:
 * AnalyseWords sends the words through the synthesizer, or takes the answer from the cache, and
 * the language's letter sounds are matched to it. It comes last, so a voice that fails leaves the
 * files before it already written.
 */
#include "tools/languages/text_assets.h"

#include <algorithm>

#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"
#include "tools/pipeline/build_files.h"
#include "tools/pipeline/process.h"

namespace fs = std::filesystem;

namespace Languages {
namespace {

using Analyses = std::map<std::string, LetterSounds::Analysis>;

// Only the first character keeps its case: "FRENCH" gives "French". The name must not be empty.
std::string FolderName(const std::string& language) {
    return language.front() + Unicode::ToLower(language.substr(1));
}

fs::path TextAssetsOf(const std::string& language, const fs::path& resources) {
    return resources / "LanguagePacks" / FolderName(language) / "TextAssets";
}

void Write(const fs::path& file, const Json& json) {
    Pipeline::WriteFile(file, WriteJson(json, {.indented = true}));
}

Json Texts(const Content& content) {
    Json texts = Json::object();
    for (const auto& [key, text] : content.texts.entries) {
        // Quotes protect blanks at the ends, which trimming would otherwise take: " and " keeps
        // both of its spaces. A backslash followed by n, as typed, becomes a real line break.
        const bool isQuoted = text.value.starts_with('"') && text.value.ends_with('"');
        texts[key] =
            Strings::Replace(Strings::Trim(text.value, isQuoted ? U"\"" : U" "), "\\n", "\n");
    }
    return texts;
}

Json Furniture(const Content& content) {
    Json texts = Json::object();
    for (const auto& [key, text] : content.furniture.entries) {
        texts[key + ".Noun"] = text.Split(",")[0].value;
        texts[key + ".Verb"] = text.Split(",")[1].value;
    }
    return texts;
}

/// Each stage holds the letters of the one before, and the last holds all that the game uses.
Json Alphabet(const Content& content) {
    const Table& settings = content.settings;
    const auto joined = [&](std::initializer_list<const char*> keys) {
        std::vector<std::string> letters;
        for (const char* key : keys) {
            for (const std::string& letter : settings.List(key)) {
                // A letter named under several keys keeps its first place: "a m" and then "m t"
                // give a, m, t.
                if (!std::ranges::count(letters, letter)) letters.push_back(letter);
            }
        }
        return letters;
    };
    return {{"vowels", joined({"vowels"})},
            {"alternateFormVowels", joined({"variants"})},
            {"consonants", joined({"consonants", "rare consonants"})},
            {"consonantsUsedInTheGame", joined({"consonants"})},
            {"beginnerAlphabet", joined({"beginner"})},
            {"intermediateAlphabet", joined({"beginner", "intermediate"})},
            {"advancedAlphabet", joined({"beginner", "intermediate", "vowels", "consonants"})}};
}

Json BookDictionary(const Story& story) {
    Json dictionary = Json::object();
    // Numbers the stars from 0 in reading order, so the order can be recovered whatever way the
    // object arranges its keys, which are identifiers.
    int priority = 0;
    for (const Story::Star& star : story.stars) {
        dictionary[star.word.guid] = {{"guid", star.word.guid},
                                      {"word", star.word.word},
                                      {"chapterIndex", star.chapter},
                                      {"pageNumber", star.page},
                                      {"priority", priority++}};
    }
    return dictionary;
}

Json ParagraphLayout(const Story::Paragraph& paragraph) {
    Json sentences = Json::array();
    for (const auto& sentence : paragraph.sentences) {
        Json& words = sentences.emplace_back(Json::array());
        // Words without a star are written too, with an empty guid, or the printed sentence would
        // have gaps.
        for (const Story::Word& word : sentence)
            words.push_back({{"text", word.text.value}, {"word", word.word}, {"guid", word.guid}});
    }
    return {{"audioSentence", paragraph.clip}, {"sentences", sentences}};
}

Json BookLayout(const Story& story) {
    Json pages = Json::array();
    for (const Story::Page& page : story.pages) {
        Json paragraphs = Json::array(), bubbles = Json::array();
        for (const auto& paragraph : page.paragraphs)
            paragraphs.push_back(ParagraphLayout(paragraph));
        for (const Story::Bubble& bubble : page.bubbles) {
            bubbles.push_back({{"speaker", bubble.speaker},
                               {"text", bubble.text.value},
                               {"audioKey", bubble.clip}});
        }
        pages.push_back({{"kind", page.kind},
                         {"chapterIndex", page.chapter},
                         {"picture", page.picture},
                         {"title", page.title.value},
                         {"audioKey", page.titleClip},
                         {"paragraphs", paragraphs},
                         {"bubbles", bubbles}});
    }
    // The start indexes count positions in this array, so each page has to be written, even an
    // empty one, in the story's order.
    return {{"chapterStartIndexes", story.chapterStarts}, {"pages", pages}};
}

Json LanguageData(const Content& content) {
    Json tutorial = Json::array(), exclusions = Json::array();
    for (const Lesson& lesson : content.tutorial)
        tutorial.push_back({{"vowels", lesson.vowels}, {"crystalConsonant", lesson.consonant}});
    // A group such as "b/p" becomes the name "b/p" with the words "b" and "p"; blanks separate the
    // groups, so none may hold one.
    for (const std::string& group : content.settings.List("alike"))
        exclusions.push_back({{"name", group}, {"words", Strings::Split(group, "/")}});
    return {{"tutorial", tutorial},
            {"exclusions", exclusions},
            {"gateWords", content.settings.List("gate")}};
}

/// Asks the synthesizer how it says each word that can become a jigsaw.
Analyses AnalyseWords(const Content& content, const Pipeline::Cache& cache) {
    // Sorted and without duplicates. The same set is walked twice, to write the input and to match
    // the answers, so it must not change in between.
    std::set<std::string> words = content.Vocabulary();
    for (const Story::Star& star : content.story.stars) words.insert(SpokenName(star.word.word));
    std::string input;
    // The stop and the line break keep each word apart, as the answer is read back one line to a
    // word.
    for (const std::string& word : words) input += content.Pronounced(word) + " .\n";

    const Text& voice = content.settings["voice"];
    // The key holds the voice and the whole input, so a new voice, word or pronunciation is a new
    // question for the synthesizer.
    const std::vector<std::string> lines = Strings::Lines(cache.Get(voice.value + input, [&] {
        try {
            // Here -q keeps it silent, -x prints phoneme names and --sep puts an underscore
            // between them, where the split below cuts.
            return Pipeline::Run({"espeak-ng", "-q", "-x", "--sep=_", "-v", voice.value}, input);
        } catch (const std::exception& error) {
            voice.Refuse(error.what());
        }
    }));
    // Has to precede the loop, which takes a line for each word without looking for the end; a
    // missing line would also shift the sounds of later words.
    if (lines.size() != words.size()) voice.Refuse("this voice does not give one line a word");

    Analyses analyses;
    auto line = lines.begin();
    for (const std::string& word : words)
        analyses[word] = content.sounds.Analyse(word, Strings::SplitAtAny(*line++, U"_ "));
    return analyses;
}

/// Silent letters are given from the start, since no listening would find them.
Json JigsawDictionary(const Analyses& analyses) {
    Json words = Json::array();
    for (const auto& [word, analysis] : analyses) {
        if (analysis.groups.empty() && analysis.silent.empty()) continue;
        Json groups = Json::array();
        for (const LetterSounds::Group& group : analysis.groups)
            groups.push_back({{"indicies", group.indexes}, {"phonetic", group.soundId}});
        words.push_back({{"name", word},
                         {"connections", Json::object({{"connections", groups}})},
                         {"prefilled", analysis.silent}});
    }
    return Json::object({{"words", words}});
}

}  // namespace

void WriteTextAssets(const Content& content, const fs::path& resources,
                     const Pipeline::Cache& cache) {
    const fs::path folder = TextAssetsOf(content.name, resources);
    std::vector<std::string> words, bubbles;
    for (const Text& word : content.words) words.push_back(word.value);
    for (const BubbleWord& bubble : content.bubbles) bubbles.push_back(bubble.code.value);
    Pipeline::WriteFile(folder / "worldWords.txt", Strings::Join(words, "\n"));
    Pipeline::WriteFile(folder / "bubblewords.txt", Strings::Join(bubbles, "\n"));

    Write(folder / "localizedText.json", Texts(content));
    Write(folder / "localizedFurniture.json", Furniture(content));
    Write(folder / (FolderName(content.name) + "Alphabet.json"), Alphabet(content));
    Write(folder / "bookDictionary.json", BookDictionary(content.story));
    Write(folder / "bookLayout.json", BookLayout(content.story));
    Write(folder / "languageData.json", LanguageData(content));
    Write(folder / "allAudioWordsManifest.json", content.Vocabulary());
    for (const std::string unused :
         {"allNonWordAudioWordsManifest", "phoneticDictonary", "specialCharsWords"})
        Write(folder / (unused + ".json"), Json::array());
    // Unlike the files above, this path uses the language name unchanged and has no TextAssets
    // folder.
    Write(resources / "LanguagePacks" / content.name / "JigsawDictionary.json",
          JigsawDictionary(AnalyseWords(content, cache)));
}

// Needs only the language's name, so it can run without any Content. The list it writes is empty.
void WriteAudioKeys(const std::string& language, const fs::path& resources) {
    Write(TextAssetsOf(language, resources) / "localizedAudio.json", Json::array());
}

}  // namespace Languages
