/*
 * Checks the finished language packs among the game's resources: that the bundle fits its
 * description, that what the texts name can be heard, that book and dictionary agree, and that the
 * clips are level and trimmed. The whole suite runs once for each language that has a built
 * folder. For each test the fixture loads the bundle from memory and its meta file, and the text
 * assets are read when a test asks for them.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/foundation/language.h"
#include "platform/audio/asset_bundle.h"
#include "platform/core/enum_names.h"
#include "platform/crypto/crypto.h"
#include "platform/scene/resources.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

// Folder and file share the lowercase name: "US_English" gives
// "AssetBundles/us_english/us_english".
std::string PackPath(const std::string& language) {
    const std::string name = Unicode::ToLower(language);
    return "AssetBundles/" + name + '/' + name;
}

std::vector<std::string> BuiltLanguages() {
    std::vector<std::string> names;
    for (const Language language : EnumValues<Language>()) {
        const auto file = Resources::assetFolder() / "resources" / PackPath(EnumName(language));
        // Asks for the folder and not the file, because the path has no extension. A language that
        // has not been built is left out and gets no tests.
        if (std::filesystem::exists(file.parent_path())) names.push_back(EnumName(language));
    }
    return names;
}

class BuiltPack : public testing::TestWithParam<std::string> {
protected:
    ~BuiltPack() override { bundle->Close(); }

    static Json Load(const std::string& path) {
        return ParseJson(Resources::LoadText(path).value());
    }

    // Only the first letter keeps its case: "US_English" becomes "Us_english".
    std::string folderName() const {
        return GetParam().front() + Unicode::ToLower(GetParam().substr(1));
    }
    Json TextAsset(const std::string& name) const {
        return Load("LanguagePacks/" + folderName() + "/TextAssets/" + name);
    }
    // The clip "con" is stored as "con_.wav", "con" being a file name that Windows reserves.
    std::string Asset(const std::string& folder, const std::string& clip) const {
        return "assets/editor/languagepacks/" + GetParam() + '/' + folder + '/' +
               (clip == "con" ? "con_" : clip) + ".wav";
    }
    bool Says(const std::string& folder, const std::string& clip) const {
        return bundle->Contains(Asset("Narrator/" + folder, clip));
    }

    // Declared before the bundle that is opened from it, so that it is filled first and destroyed
    // last.
    const std::string bytes = Resources::LoadText(PackPath(GetParam())).value();
    const Json meta = Load(PackPath(GetParam()) + "_meta");
    const Ref<AssetBundle> bundle = AssetBundle::OpenFromMemory(bytes);
};

TEST_P(BuiltPack, MatchesItsMeta) {
    EXPECT_EQ(meta["bundleName"], bundle->name());
    EXPECT_EQ(meta["md5Checksum"], Crypto::ToBase64(Crypto::Md5(bytes)));
    // The size is given in units of 1048576 bytes and may be off by a tenth of one.
    EXPECT_NEAR(meta["fileSize"].get<double>(), bytes.size() / 1048576.0, 0.1);
    std::set<std::string> listed;
    for (const Json& folder : meta["manifest"]) listed.insert(folder.begin(), folder.end());
    // This matcher compares in order and the set is sorted, so the bundle must list its names
    // sorted and without repeats. A name found in two folders of the manifest counts once.
    EXPECT_THAT(bundle->assetNames(), testing::ElementsAreArray(listed));
    // The game asks for the folders of Verozeros that a language does without, too.
    EXPECT_TRUE(meta["manifest"].contains("children/zavozurudizo/happy/dizo/"));
    EXPECT_TRUE(meta["manifest"].contains("children/zevo/calling others/tumo/"));
}

TEST_P(BuiltPack, SaysAllThatTheTextAssetsName) {
    for (const std::string word : TextAsset("allAudioWordsManifest"))
        EXPECT_TRUE(Says("Words/Book Words", word) || Says("Words/Bubbles/Complete", word)) << word;
    for (const Json& entry : TextAsset("bookDictionary"))
        EXPECT_TRUE(Says("Words/Book Words", entry["word"])) << entry;

    const Json furniture = TextAsset("localizedFurniture");
    for (const auto& [key, text] : furniture.items())
        EXPECT_TRUE(
            Says(key.ends_with("Noun") ? "Words/Furniture/Nouns" : "Words/Furniture/Verbs", text))
            << key;

    const Json alphabet = TextAsset(folderName() + "Alphabet");
    for (const std::string letter : alphabet["vowels"])
        EXPECT_TRUE(Says("Letters/Vowels", letter)) << letter;
    for (const std::string letter : alphabet["consonants"]) {
        EXPECT_TRUE(Says("Letters/Consonants/Perfect", letter)) << letter;
        EXPECT_TRUE(Says("Letters/Consonants/Varied/" + letter, letter)) << letter;
    }

    const Json jigsaw = Load("LanguagePacks/" + GetParam() + "/JigsawDictionary");
    for (const Json& word : jigsaw["words"]) {
        // At least one letter must be left for the player to place. The length is counted in
        // letters, not bytes.
        EXPECT_LT(std::ssize(word["prefilled"]), Unicode::Length(word["name"].get<std::string>()))
            << word;
        for (const Json& group : word["connections"]["connections"])
            EXPECT_TRUE(Says("Phonetics", "phonic_" + group["phonetic"].get<std::string>()))
                << word;
    }
}

TEST_P(BuiltPack, ItsBookAgreesWithItsDictionaryAndIsReadAloud) {
    const Json book = TextAsset("bookLayout"), dictionary = TextAsset("bookDictionary");
    // Pages come in pairs, and a chapter begins on the first page of a pair, such as 0 or 2.
    EXPECT_EQ(book["pages"].size() % 2, 0u);
    for (const int start : book["chapterStartIndexes"]) EXPECT_EQ(start % 2, 0);

    int pageNumber = 0, stars = 0;
    for (const Json& page : book["pages"]) {
        // A page without a title needs no clip for it.
        EXPECT_TRUE(page["title"] == "" || Says("Book/Paragraphs", page["audioKey"])) << page;
        for (const Json& bubble : page["bubbles"])
            EXPECT_TRUE(Says("Book/Dialog", bubble["audioKey"])) << bubble;
        for (const Json& paragraph : page["paragraphs"]) {
            EXPECT_TRUE(Says("Book/Paragraphs", paragraph["audioSentence"])) << paragraph;
            for (const Json& sentence : paragraph["sentences"]) {
                for (const Json& word : sentence) {
                    // An empty guid marks a word that has no entry in the dictionary.
                    if (word["guid"] == "") continue;
                    // Throws for an unknown guid, which fails the test.
                    const Json& entry = dictionary.at(word["guid"].get<std::string>());
                    EXPECT_EQ(entry["pageNumber"], pageNumber);
                    // Priorities number the words with a guid in reading order, from 0 across all
                    // pages.
                    EXPECT_EQ(entry["priority"], stars++);
                }
            }
        }
        ++pageNumber;
    }
    // Each use above needed a priority of its own, so equal counts mean that no entry of the
    // dictionary is left unused.
    EXPECT_EQ(stars, std::ssize(dictionary));
}

TEST_P(BuiltPack, IsEvenlyLoudWithNoSilenceAtTheEnds) {
    int index = 0;
    for (const std::string& name : bundle->assetNames()) {
        // Decoding is slow work for a full pack, so it takes each seventh clip, and the letters in
        // full. The counter stands first in the condition so that it advances for letters too.
        if (index++ % 7 != 0 && !Strings::Contains(name, "/letters/")) continue;
        SCOPED_TRACE(name);
        const auto sound = bundle->LoadClip(name)->Decode();
        std::vector<float> levels;
        // A fiftieth of a second of one channel, or 441 values at a rate of 22050. A shorter rest
        // at the end is not measured.
        const int window = sound->rate / 50;
        float peak = 0;
        for (int start = 0; start + window <= std::ssize(sound->values); start += window) {
            float energy = 0;
            for (int at = start; at < start + window; ++at) {
                energy += sound->values[at] * sound->values[at];
                peak = std::max(peak, std::abs(sound->values[at]));
            }
            // The level of the window in decibels. The tiny addend turns full silence into -120
            // and keeps the logarithm away from zero.
            levels.push_back(10 * std::log10(energy / window + 1e-12f));
        }
        // The checks below read the first two and last two levels, so a shorter list must stop the
        // test here.
        ASSERT_GE(levels.size(), 5u);
        EXPECT_LT(peak, 1);
        // The loudest window has to lie between -22.5 and -8.5 decibels.
        EXPECT_NEAR(std::ranges::max(levels), -15.5, 7);
        // One loud enough window among the first two will do, so a clip may open with about 20
        // milliseconds of silence, and likewise end with them.
        EXPECT_GT(std::max(levels[0], levels[1]), -62);
        EXPECT_GT(std::max(levels.back(), levels.end()[-2]), -62);
    }
}

TEST_P(BuiltPack, EachVerozeroHasAVoiceOfItsOwn) {
    // Holds the decoded sounds themselves, so two equal cries would merge into one and lower the
    // count.
    std::set<std::vector<float>> cries;
    for (const std::string name : {"Dora", "Dovo", "Duvu", "Zivu"})
        cries.insert(bundle->LoadClip(Asset("Children/" + name + "/Cry", "1"))->Decode()->values);
    EXPECT_EQ(cries.size(), 4u);
}

// The language's name also names the test, which GoogleTest allows only for letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, BuiltPack, testing::ValuesIn(BuiltLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
