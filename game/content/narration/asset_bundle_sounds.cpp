/*
 * Searches the catalogue's pools for spoken clips, and loads or unloads them by group. A word is
 * tried in the word pools, then among the characters' names, then as a single letter, and the
 * first hit wins. The hit stays in its pool, so the same search serves to preload a word. The pool
 * lists at the top drive whole groups, so a pool that is added to the catalogue must join its list
 * too, or the group's functions pass it over.
 */
#include "game/content/narration/asset_bundle_sounds.h"

#include <array>

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/localization/localization_manager.h"
#include "game/foundation/verozero_helper.h"
#include "game/save/profile.h"
#include "game/save/records/book_data.h"
#include "game/save/save_manager.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/text/unicode.h"

namespace Audio::AssetBundleSounds {
namespace {

ActorIndex EaterOf(const std::string& vowel) {
    return VerozeroHelper::GetActorIndexByVowel(vowel, LocalizationManager::GetLanguage());
}

Ref<AudioClip> OrPlaceholder(const Ref<AudioClip>& clip, const std::string& text) {
    if (clip) return clip;
    Log::Warning("Couldn't find word audio clip: {}", text);
    return AudioClipManager::GetMissingSoundPlaceholder();
}

auto HousePools() {
    using namespace Narrator::HouseSentences;
    // VerozeroConditional is missing here because it is an ActorGroup and not a Pool; Load and
    // Unload handle it on their own. The same goes for findCharacters below.
    return std::array{&QuantityConditional::fivePiecesOfFurniture, &notEnoughCoins, &plentifulCoins,
                      &unconditional};
}

auto RewardCardPools() {
    using namespace Narrator::RewardCards;
    return std::array{&allFurnitureGlobal, &allFurnitureHouses, &breakCrystals,
                      &buyFurniture,       &collectStars,       &completeChapter1,
                      &completeChapter2,   &completeChapter3,   &unlockCages,
                      &unlockHouses,       &solveBubbles};
}

/// In the order of their bits in Words::Library.
auto WordPools() {
    using namespace Narrator;
    // Position and bit must agree: the six pools take the bits 1 to 32, and 64 is already Names. A
    // pool put in the middle would shift the bits of all that follow.
    return std::array{&Words::bookWords,         &Words::rewardCards,
                      &Words::Bubbles::complete, &Words::Bubbles::segments,
                      &Words::Furniture::nouns,  &Words::Furniture::verbs};
}

}  // namespace

Verozero Children::GetByVowel(const std::string& vowel) {
    return Verozero(EaterOf(vowel));
}

Verozero Children::GetByVerozeroKey(const std::string& verozeroKey) {
    return Verozero(VerozeroHelper::GetActorIndexByVerozeroKey(verozeroKey));
}

void Children::Unload() {
    // Goes through all actors, so nobody has to remember who was loaded. Those without a voice
    // have empty pools, and there is nothing to drop.
    for (const ActorIndex actor : EnumValues<ActorIndex>()) Verozero(actor).Unload();
}

namespace Narrator {

Pool Book::Stickers::GetByActor(ActorIndex actor) {
    const Pool pool = ActorGroup("Narrator/Book/Stickers").GetByActor(actor);
    // The troll's folder is split in two, so his path ends in "Tumo/PreBook" or "Tumo/PostBook".
    // The choice is made at each call; a handle that was kept does not follow when the book is
    // completed.
    if (actor != ActorIndex::troll) return pool;
    const bool bookIsComplete = SaveManager::currentProfile()->book.IsComplete();
    return Pool(pool.GetPath() + (bookIsComplete ? "/PostBook" : "/PreBook"));
}

Pool Book::Stickers::GetByVowel(const std::string& vowel) {
    return GetByActor(EaterOf(vowel));
}

void HouseSentences::Load(ActorIndex actor) {
    for (const Pool* pool : HousePools()) pool->Load();
    // This loads the actor's clips, while the pools above only read their names.
    VerozeroConditional.Load({actor});
}

void HouseSentences::Unload() {
    for (const Pool* pool : HousePools()) pool->Unload();
    VerozeroConditional.Unload();
}

Ref<AudioClip> Letters::TryFind(const std::string& letter) {
    if (const auto clip = vowels.TryGetClip(letter)) return clip;
    if (const auto clip = Consonants::perfect.TryGetClip(letter)) return clip;
    return Consonants::varied.TryGetClip(letter);
}

Ref<AudioClip> Letters::Find(const std::string& letter) {
    return OrPlaceholder(TryFind(letter), letter);
}

void RewardCards::Load() {
    for (const Pool* pool : RewardCardPools()) pool->Load();
    findCharacters.LoadAllExceptTroll();
}

void RewardCards::Unload() {
    for (const Pool* pool : RewardCardPools()) pool->Unload();
    findCharacters.Unload();
}

Ref<AudioClip> Words::TryFind(const std::string& word, int lib) {
    // The bit moves along with the pools. A lib of 20, which is 4 + 16, searches the third pool
    // and the fifth: complete bubbles and furniture nouns.
    int bit = Library::BookWords;
    for (const Pool* pool : WordPools()) {
        if (lib & bit) {
            if (const auto clip = pool->TryGetClip(word)) return clip;
        }
        bit <<= 1;
    }
    if (lib & Library::Names) {
        if (const auto clip = Names::Normal.TryGetClip(word)) return clip;
    }
    // Letters come last, so a word of one letter is first sought as a word. The length is not
    // taken in bytes, as a letter like "å" has two of them in UTF-8.
    if ((lib & Library::Letters) && Unicode::Length(word) == 1) return Letters::TryFind(word);
    return {};
}

Ref<AudioClip> Words::Find(const std::string& word) {
    return OrPlaceholder(TryFind(word), word);
}

void Words::Unload() {
    // Letters that a lookup has loaded stay, and are unloaded through their own pools.
    for (const Pool* pool : WordPools()) pool->Unload();
    Names::Normal.Unload();
}

}  // namespace Narrator
}  // namespace Audio::AssetBundleSounds
