/*
 * Runs the language builder as a separate process on a temporary copy of its sources, then reads
 * either its complaint or the files it wrote. Each test changes the copy, builds, and compares;
 * tests that need more than US English copy or write the other languages first. Tests that try
 * several faults put the file back after each one, so that a build meets one fault at a time.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "platform/audio/asset_bundle.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "tests/harness/temporary_folder.h"
#include "tools/pipeline/build_files.h"
#include "tools/pipeline/process.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Runs the language builder on a copy of US English that a test may change.
class LanguageBuilder : public testing::Test {
protected:
    // Copies just the sources that a build of US English needs. The edits of a test therefore
    // never reach the real ones.
    LanguageBuilder() {
        for (const char* path :
             {"languages/US_English", "languages/pictures.txt", "languages/voices.txt",
              "data/VerozeroData.json", "data/Globals.json", "data/StringTables"}) {
            fs::create_directories((assets / path).parent_path());
            fs::copy(fs::path(TUMO_SOURCES) / path, assets / path, fs::copy_options::recursive);
        }
    }

    /// In US English. Gives the number of the line that was changed.
    int Edit(const std::string& file, const std::string& from, const std::string& to) {
        // The file is named relative to the US English folder, which is also how the expected
        // error places begin.
        return Replace(english / file, from, to);
    }
    int Replace(const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = Pipeline::ReadFile(file);
        // Only the first occurrence is changed, so the text has to appear first on the line that
        // is meant. If it is not there at all, the expectation fails and replace() then throws,
        // which ends the test.
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        Pipeline::WriteFile(file, text.replace(at, from.size(), to));
        return 1 + std::count(text.begin(), text.begin() + at, '\n');
    }

    // Needed before a test uses any language but US English. A regional language also needs its
    // base copied.
    void CopyLanguage(const std::string& name) {
        fs::copy(fs::path(TUMO_SOURCES) / "languages" / name, assets / "languages" / name,
                 fs::copy_options::recursive);
    }

    /// Gives its complaint, or nothing.
    std::string Build(const std::string& step = "texts") {
        std::vector<std::string> command{Resources::assetFolder() / "../../bin/tumo-languages",
                                         step, assets, output, TUMO_CACHE};
        // The narration step takes one more argument, the game version to stamp on the bundle.
        if (step == "narration") command.push_back("1.2.10");
        try {
            // A failing run throws, and its message carries what the builder printed; that message
            // is what the tests search.
            Pipeline::Run(command);
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Takes a path below the output folder, without the ".json" that is added here.
    Json Output(const std::string& path) const {
        return ParseJson(Pipeline::ReadFile(output / (path + ".json")));
    }

    // The order of these members matters: the paths are made from the folder, and the last one
    // from the assets path, so each has to be declared after what it uses.
    TemporaryFolder folder;
    const fs::path assets = folder.path() / "assets", output = folder.path() / "resources";
    const fs::path english = assets / "languages/US_English";
};

TEST_F(LanguageBuilder, RefusesABrokenRuleAndSaysWhere) {
    // Each row breaks one rule with the smallest edit that does so. For example, "by" fails
    // because y is no vowel here, "e:h" because "hop" has no e, and "see/cee" because "cee" is not
    // among the listed words.
    const struct {
        std::string file, from, to, complaint;
    } cases[] = {
        {"words.txt", "bed beg", "bed sky", "\"sky\" has no vowel"},
        {"words.txt", "bed beg", "bed café", "is not in the alphabet"},
        {"bubbles.txt", "h-en", "hen", "left-right"},
        {"language.txt", "variants =", "variants = é", "has no sound"},
        {"language.txt", "vowels = a e i o u", "vowels = a e i o", "Zedor's vowel is missing"},
        {"language.txt", "beginner = a", "beginner = sh a", "can be collected"},
        {"language.txt", "tutorial = o:h", "tutorial = e:h", "a vowel of the story's \"hop\""},
        {"language.txt", "see/sea", "see/sea/two", "is in two groups"},
        {"language.txt", "see/sea", "see/cee", "neither a letter nor a listed word"},
        {"language.txt", "may go on", "", "the gate needs 9 words"},
        {"story.txt", "in the sun", "by the sun", "\"by\" has no vowel"},
        {"story.txt", "It is stuck", "It's stuck", "is not in the alphabet"},
        {"story.txt", "[river]", "[lake]", "the next picture is [river]"},
        {"story.txt", "Duvu> Splash", "Zevo> Splash", "this language has no Zevo"},
        {"furniture.txt", "bed, sleep", "bed", "noun, verb"},
        {"speech.txt", "Hello, {name}", "Hello, {friend}", "can be filled in"},
        {"speech.txt", "Book/Stickers/Dora", "Book/Stickers/Nora", "nothing is said as"},
        {"texts/cards.txt", "Cards.Stars.2", "Cards.Stars.1", "is given twice"},
    };
    for (const auto& [file, from, to, complaint] : cases) {
        // Has to be read before the next statement, which edits the file while it puts together
        // the expected place.
        const std::string original = Pipeline::ReadFile(english / file);
        const std::string place = file + ':' + std::to_string(Edit(file, from, to)) + ": error";
        EXPECT_THAT(Build(), AllOf(HasSubstr(place), HasSubstr(complaint)));
        Pipeline::WriteFile(english / file, original);
    }
    // With everything put back the build succeeds, so the failures above came from the edits
    // alone.
    EXPECT_EQ(Build(), "");
}

TEST_F(LanguageBuilder, RefusesALanguageWhoseKeysDiffer) {
    // A full copy has exactly the keys of US English, so the only differences are those made
    // below.
    fs::copy(english, assets / "languages/UK_English", fs::copy_options::recursive);
    Pipeline::WriteFile(english / "texts/new.txt", "New.Greeting = Hello, {0}");
    EXPECT_THAT(Build(),
                AllOf(HasSubstr("UK_English/texts"), HasSubstr("\"New.Greeting\" is missing")));

    const fs::path translated = assets / "languages/UK_English/texts/new.txt";
    Pipeline::WriteFile(translated, "New.Greeting = Hello");
    // The key exists now, but a translation must use the same placeholders as the English text.
    EXPECT_THAT(Build(), HasSubstr("new.txt:1: error: {0} must be used"));
    Pipeline::WriteFile(translated, "New.Greeting = Hello, {0}\nNew.Farewell = Cheerio");
    EXPECT_THAT(Build(), HasSubstr("new.txt:2: error: \"New.Farewell\" is not a key"));
}

TEST_F(LanguageBuilder, ARegionalLanguageChangesALittleOfItsBase) {
    const fs::path british = assets / "languages/UK_English";
    // Each pair in the replace list gives a word of the base and what this language says for it.
    Pipeline::WriteFile(british / "language.txt",
                        "base = US_English\nvoice = en\nreplace = mom:mum hill:mound sled:sledge");
    // A minus takes a word of the base out, and a bare word adds one.
    Pipeline::WriteFile(british / "words.txt", "-candy sweets");
    Pipeline::WriteFile(british / "texts/own.txt", "Generic.Alert.Confirm = Righto");
    ASSERT_EQ(Build(), "");

    const std::string own = "LanguagePacks/Uk_english/TextAssets/";
    EXPECT_THAT(Output(own + "allAudioWordsManifest").get<std::vector<std::string>>(),
                AllOf(Contains("mum"), Contains("sweets"), Contains("cat"), Not(Contains("mom")),
                      Not(Contains("candy"))));
    // The replacement takes over the capital of the word it stands in for.
    EXPECT_EQ(Output(own + "bookLayout")["pages"][2]["title"], "The Mound");
    // A bubble's word is replaced too, with its left half kept.
    const std::string bubbles = Pipeline::ReadFile(output / (own + "bubblewords.txt"));
    // "sl-ed" is the start of "sl-edge", so only with the line break does the second search tell
    // the old bubble from the new one.
    EXPECT_THAT(bubbles, AllOf(HasSubstr("sl-edge"), Not(HasSubstr("sl-ed\n"))));
    Json texts = Output("LanguagePacks/Us_english/TextAssets/localizedText");
    texts["Generic.Alert.Confirm"] = "Righto";
    // Comparing the whole table, with one key changed by hand, shows that all other texts come
    // from the base unaltered.
    EXPECT_EQ(Output(own + "localizedText"), texts);
}

TEST_F(LanguageBuilder, AFrenchReplacementKeepsTheElisionAndMarksNeverBeginALine) {
    CopyLanguage("French");
    const fs::path story = assets / "languages/French/story.txt";
    std::string text = Pipeline::ReadFile(story);
    const std::size_t at = text.find("plein de copains.");
    // Stops here if the sentence has changed, since inserting at npos would throw.
    ASSERT_NE(at, std::string::npos);
    // The new phrases try the short words that lose their vowel before "ami": le, de in the
    // sentence that follows, and que. "un" and the "de" before Zivu must stay whole.
    text.insert(at, "le copain, un copain de Zivu, que copain dise, ");
    Pipeline::WriteFile(story, text);
    const fs::path canadian = assets / "languages/Canadian_French";
    Pipeline::WriteFile(canadian / "language.txt",
                        "base = French\nvoice = fr-fr\nfamily locale = fr-CA\n"
                        "replace = copains:amis copain:ami");
    ASSERT_EQ(Build(), "");

    // Joins the whole book into one line with a space after each word. A phrase can then be
    // searched across words, and "l'ami" is only found if it is a single word.
    std::string page;
    const Json book = Output("LanguagePacks/Canadian_french/TextAssets/bookLayout");
    for (const Json& each : book["pages"]) {
        for (const Json& paragraph : each["paragraphs"]) {
            for (const Json& sentence : paragraph["sentences"]) {
                for (const Json& word : sentence) page += word["text"].get<std::string>() + " ";
            }
        }
    }
    EXPECT_THAT(page, HasSubstr("l'ami, un ami de Zivu, qu'ami dise, plein d'amis."));
    // Searches all pages, so it also covers places in the story that the inserted phrases do not
    // touch.
    EXPECT_THAT(page, Not(HasSubstr("de amis")));
    const Json texts = Output("LanguagePacks/Canadian_french/TextAssets/localizedText");
    // This language.txt says nothing about spaced marks, so the spacing of its base stays.
    EXPECT_EQ(texts["Introduction.Ready.Title"], "C'est parti\u00A0!");
    EXPECT_EQ(texts["Gate.Instruction"], "Touchez ce mot dans la phrase\u00A0:");
}

// French sets ! ? : and ; apart by a space that does not break, or the mark could begin a line of
// its own. Quebec puts that space only before ":", and other languages put none before any.
TEST_F(LanguageBuilder, RefusesASpaceBeforeAMarkThatTheLanguageDoesNotPutThere) {
    CopyLanguage("French");
    CopyLanguage("Canadian_French");
    const std::string nonBreaking = "must be a non-breaking one (U+00A0)";
    // A mark that takes the space refuses any other blank before it, a tab as well as a plain
    // space. A mark that takes none refuses even the non-breaking one. The first part of each file
    // name is the language.
    const struct {
        std::string file, from, to, complaint;
    } cases[] = {
        {"French/texts/introduction.txt", "C'est parti\u00A0!", "C'est parti !",
         "before \"!\" " + nonBreaking},
        {"French/texts/introduction.txt",
         "phrase\u00A0:", "phrase\t:", "before \":\" " + nonBreaking},
        {"French/texts/introduction.txt", "C'est parti\u00A0!", "Allez ; c'est parti\u00A0!",
         "before \";\" " + nonBreaking},
        {"French/speech.txt", "Youpi\u00A0!", "Youpi !", "before \"!\" " + nonBreaking},
        {"French/story.txt", "Une colline\u00A0?", "Une colline ?", "before \"?\" " + nonBreaking},
        {"French/language.txt", "spaced marks = ! ? : ;", "spaced marks = ! ? : ; .",
         "\".\" is not one of ! ? : ;"},
        {"Canadian_French/texts/introduction.txt", "On y va!", "On y va\u00A0!",
         "this language puts no space before \"!\""},
        {"Canadian_French/texts/introduction.txt", "On y va!", "On y va ?",
         "this language puts no space before \"?\""},
        {"Canadian_French/texts/introduction.txt", "Téléchargement\u00A0: français canadien",
         "Téléchargement : français canadien", "before \":\" " + nonBreaking},
        {"US_English/texts/introduction.txt", "Ready to play!", "Ready to play !",
         "this language puts no space before \"!\""},
        {"US_English/texts/introduction.txt",
         "in the row:", "in the row\u00A0:", "this language puts no space before \":\""},
    };
    for (const auto& [file, from, to, complaint] : cases) {
        const fs::path path = assets / "languages" / file;
        const std::string original = Pipeline::ReadFile(path);
        const std::string place = file + ':' + std::to_string(Replace(path, from, to)) + ": error";
        EXPECT_THAT(Build(), AllOf(HasSubstr(place), HasSubstr(complaint)));
        Pipeline::WriteFile(path, original);
    }
    // The builds in the loop all failed, so it is this one that writes the output read below.
    ASSERT_EQ(Build(), "");

    // What Quebec takes from France is spaced its way.
    const std::string french = "LanguagePacks/French/TextAssets/";
    const std::string canadian = "LanguagePacks/Canadian_french/TextAssets/";
    const std::string question = "Generic.Alert.CellularNetwork.Message";
    EXPECT_THAT(Output(french + "localizedText")[question], HasSubstr("continuer\u00A0?"));
    EXPECT_THAT(Output(canadian + "localizedText")[question], HasSubstr("continuer?"));
    EXPECT_EQ(Output(canadian + "localizedText")["Download.Description.German"],
              "Téléchargement\u00A0: allemand");
    // Finding the space here shows that dump() leaves it readable. Otherwise the searches below
    // for its absence would prove nothing.
    EXPECT_THAT(Output(french + "bookLayout").dump(), HasSubstr("colline\u00A0?"));
    const std::string book = Output(canadian + "bookLayout").dump();
    EXPECT_THAT(book,
                AllOf(HasSubstr("colline?"), Not(HasSubstr("\u00A0?")), Not(HasSubstr("\u00A0!"))));

    // The synthesizer hears a plain space there: before one that does not break, it would leave
    // the word unstressed.
    const std::string script = Pipeline::Run(
        {Resources::assetFolder() / "../../bin/tumo-languages", "script", assets, "French"});
    // In the script, the text to be spoken follows a tab and ends its line.
    EXPECT_THAT(script, AllOf(HasSubstr("\tYoupi !\n"), Not(HasSubstr("\u00A0"))));
}

// The framework's tables are held to the same marks: France's as France sets them apart, and
// Quebec's, made from France's, as Quebec does.
TEST_F(LanguageBuilder, SpacesTheFrameworksTextsAsTheLanguageOfTheirRegionDoes) {
    CopyLanguage("French");
    CopyLanguage("Canadian_French");
    const fs::path tables = assets / "data/StringTables";
    const struct {
        std::string file, from, to, complaint;
    } cases[] = {
        {"ZevrinFamily/fr.json", "Qui joue\u00A0?", "Qui joue ?",
         "before \"?\" must be a non-breaking one (U+00A0)"},
        {"ZevrinFamily/en.json", "Who is playing?", "Who is playing ?",
         "this language puts no space before \"?\""},
        {"locales.json", "\"fr-CA\", ", "", "\"fr-CA\" is not in"},
    };
    for (const auto& [file, from, to, complaint] : cases) {
        SCOPED_TRACE(file + ": " + to);
        const fs::path path = tables / file;
        const std::string original = Pipeline::ReadFile(path);
        const int line = Replace(path, from, to);
        // For the list of locales only the wording is checked, as its complaint is about a missing
        // entry and not about a given line.
        if (file == "locales.json") {
            EXPECT_THAT(Build(), HasSubstr(complaint));
        } else {
            const std::string place = file + ':' + std::to_string(line) + ": error";
            EXPECT_THAT(Build(), AllOf(HasSubstr(place), HasSubstr(complaint)));
        }
        Pipeline::WriteFile(path, original);
    }
    ASSERT_EQ(Build(), "");
    // France's table needs no change, so the builder writes no copy of it; only the Quebec table
    // appears in the output.
    EXPECT_FALSE(fs::exists(output / "StringTables/ZevrinFamily/fr.json")) << "copied as it is";
    const Json quebec = Output("StringTables/ZevrinFamily/fr-CA");
    EXPECT_EQ(quebec["profiles_first_user_headline"], "Bienvenue! Qui joue?");
    // The colon keeps its space in Quebec, while "!" and "?" above have lost theirs.
    EXPECT_EQ(quebec["parents_gate_shape_instruction"], "Touchez\u00A0: {1}, en {0}");
}

TEST_F(LanguageBuilder, AnEditOfTheStoryKeepsTheOtherWordsGuids) {
    // Builds and maps each guid to its word. The map is sorted, which the includes() below relies
    // on.
    const auto wordsByGuid = [&] {
        EXPECT_EQ(Build(), "");
        std::map<std::string, std::string> words;
        for (const Json& entry : Output("LanguagePacks/Us_english/TextAssets/bookDictionary"))
            words[entry["guid"]] = entry["word"];
        return words;
    };
    const auto before = wordsByGuid();
    Edit("story.txt", "Dovo zips up.", "Dovo zips up the hill.");
    const auto after = wordsByGuid();
    // The edit adds "the" and "hill". The story already has a "the", so the count only grows by
    // two if each occurrence gets an entry of its own.
    EXPECT_EQ(after.size(), before.size() + 2);
    // Compares pairs of guid and word, so an old guid that now belonged to another word would fail
    // as well.
    EXPECT_TRUE(std::ranges::includes(after, before));
}

TEST_F(LanguageBuilder, GroupsLettersByHowTheWordIsSaid) {
    Edit("words.txt", "bed beg", "bed beg mishap");
    ASSERT_EQ(Build(), "");
    std::map<std::string, std::string> found;
    // This dictionary lies in a folder with the language's own spelling, unlike the text assets,
    // which use "Us_english". Where file names are case sensitive, these are two folders.
    const Json dictionary = Output("LanguagePacks/US_English/JigsawDictionary");
    for (const Json& word : dictionary["words"]) {
        // Touching the entry here makes it an empty string, which is the result for a word without
        // any groups.
        std::string& text = found[word["name"]];
        for (const Json& group : word["connections"]["connections"])
            text += group["phonetic"].get<std::string>() + group["indicies"].dump();
        if (!word["prefilled"].empty()) text += " given" + word["prefilled"].dump();
    }
    // Each entry is a sound followed by the indexes of its letters, so "a_e[1,3]" joins the a and
    // e around the k of "cake". In "mishap" the s and h are said apart and form no group. "book"
    // has another oo than "moon", hence "oo2", and the silent b of "lamb" is given to the player
    // from the start.
    const std::map<std::string, std::string> expected{
        {"ship", "sh[0,1]"},  {"mishap", ""},     {"moon", "oo[1,2]"},  {"book", "oo2[1,2]"},
        {"cake", "a_e[1,3]"}, {"bell", "l[2,3]"}, {"lamb", " given[3]"}};
    for (const auto& [word, groups] : expected) EXPECT_EQ(found[word], groups) << word;
}

TEST_F(LanguageBuilder, ARecordingReplacesTheClipOfItsName) {
    // Two seconds of a quiet tone in stereo, between seconds of silence.
    Samples take{.rate = 8000, .channels = 2, .values = std::vector<float>(64000)};
    // The values of the two channels alternate, so 64000 of them at a rate of 8000 last four
    // seconds, and 16000 to 48000 is the middle two. Dividing by two as integers gives both
    // channels of a frame the same value.
    for (int at = 16000; at < 48000; ++at) take.values[at] = 0.02f * std::sin(at / 2 * 0.3f);
    const std::string file = take.Encode(Samples::Encoding::Wav);
    // The folders below "recordings" mirror those of the clips. The file's capital C differs from
    // the clip's name, so the match must ignore case.
    Pipeline::WriteFile(english / "recordings/Narrator/Words/Book Words/Cat.wav", file);
    ASSERT_EQ(Build("narration"), "");

    // Each part of version 1.2.10 is written with two digits.
    EXPECT_EQ(Output("AssetBundles/us_english/us_english_meta")["gameVersion"], "010210");
    const auto bundle =
        AssetBundle::OpenFromFile(output / "AssetBundles/us_english/us_english.bytes");
    ASSERT_TRUE(bundle);
    const std::string cat =
        "assets/editor/languagepacks/US_English/Narrator/Words/Book Words/cat.wav";
    // The take lasts four seconds and the clip two, so the silence at both ends has been cut off.
    EXPECT_NEAR(bundle->LoadClip(cat)->length(), 2, 0.01);
    bundle->Close();

    Pipeline::WriteFile(english / "recordings/Narrator/Words/Book Words/Kat.wav", file);
    // A recording that matches no clip is refused, so a misspelt name is not passed over in
    // silence.
    EXPECT_THAT(Build("narration"), HasSubstr("Kat.wav:1: error: there is no clip"));
}

}  // namespace
