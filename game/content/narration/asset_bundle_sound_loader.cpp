/*
 * Brings the narration of a level, the map, the book, the card table or a house into memory, and
 * releases it again. The functions forward to the catalogue's pools, which share one cache by
 * folder, so an unload here drops a folder's clips even if another scene's preload brought them
 * in. Words have no load step of their own: looking one up leaves its clip in the pool.
 */
#include "game/content/narration/asset_bundle_sound_loader.h"

#include "game/content/localization/localization_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/records/book_word_manager.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"

namespace Audio::AssetBundleSoundLoader {
namespace {

namespace Children = AssetBundleSounds::Children;
namespace Narrator = AssetBundleSounds::Narrator;
namespace Consonants = Narrator::Letters::Consonants;

void LoadVerozeros(const std::vector<ActorIndex>& actors) {
    // Each actor calls the others but not itself, so it is taken out of its own list. For zivu and
    // dora, zivu loads its calls to dora, and dora hers to zivu.
    for (const ActorIndex actor : actors) {
        auto others = actors;
        std::erase(others, actor);
        Children::GetByActor(actor).Load(others);
        Narrator::Names::Energetic.GetByBody(actor).Load();
    }
}

void UnloadVerozeros() {
    Children::Unload();
    Narrator::Names::Energetic.Unload();
}

/// Looking for what no pool has makes each of them read its names.
void LoadWordManifests() {
    // The name is longer than one character, so the lookup passes over the letter pools.
    Narrator::Words::Load("LoadAllSounds");
}

void LoadAllLetters() {
    Narrator::Letters::vowels.LoadAll();
    Consonants::perfect.LoadAll();
}

void UnloadLetters() {
    Narrator::Letters::vowels.Unload();
    Consonants::perfect.Unload();
}

}  // namespace

void PreloadLevel(const std::vector<ActorIndex>& verozeros, const Texts& words, const Texts& vowels,
                  const Texts& consonants) {
    LoadVerozeros(verozeros);
    Narrator::Letters::vowels.Load(vowels);
    Consonants::perfect.Load(consonants);
    // Every letter has a folder of its own here, so a single call with the whole list, as above,
    // will not do.
    for (const std::string& consonant : consonants) Consonants::varied.Load(consonant);
    LoadWords(words);
}

void UnloadLevel() {
    UnloadVerozeros();
    UnloadLetters();
    Consonants::varied.Unload();
    Narrator::Words::Unload();
}

void PreloadMap() {
    LoadWords(GetOceanWords());
}

void UnloadMap() {
    Narrator::Words::Unload();
}

void PreloadBook() {
    if (LocalizationManager::GetLanguage() == Language::UK_English) Narrator::phonetics.Load();
    LoadAllLetters();
    // These three read only names, and their clips load when asked for, while the letters above
    // are in memory at once.
    Narrator::Words::bookWords.Load();
    Narrator::Book::dialogue.Load();
    Narrator::Book::paragraphs.Load();
}

void UnloadBook() {
    // Needs no check of the language: unloading a pool that was never used does nothing.
    Narrator::phonetics.Unload();
    UnloadLetters();
    Narrator::Words::bookWords.Unload();
    Narrator::Book::dialogue.Unload();
    Narrator::Book::paragraphs.Unload();
}

void LoadCardTable() {
    Narrator::RewardCards::Load();
    LoadWordManifests();
    LoadAllLetters();
}

void UnloadCardTable() {
    Narrator::RewardCards::Unload();
    Narrator::Words::Unload();
    UnloadLetters();
}

void PreLoadHouse(const std::vector<ActorIndex>& actors) {
    LoadVerozeros(actors);
    LoadWordManifests();
}

void UnloadHouse() {
    UnloadVerozeros();
    Narrator::Words::Unload();
}

void LoadWords(const Texts& words) {
    for (const std::string& word : words) Narrator::Words::Load(word);
}

Texts GetOceanWords() {
    const auto profile = SaveManager::currentProfile();
    Texts words;
    for (const auto& onMap : profile->map.wordsOnMap) {
        if (!onMap) continue;
        // A post-book word is known only to the profile, the others to the dictionary of the
        // profile's language.
        const auto& dictionary = onMap->isPostBookWord
                                     ? profile->book.postBookWords
                                     : BookWordManager::GetBookWordDictionary(profile->language);
        const auto* word = dictionary.Find(onMap->bookWordGUID);
        // Both the entry and what it points to may be missing.
        if (word && *word) words.push_back((*word)->word);
    }
    return words;
}

}  // namespace Audio::AssetBundleSoundLoader
