#pragma once

#include <string>

#include "game/content/narration/pool_groups.h"

/// The catalogue of all that is spoken: the folders of a language pack.
///
///     AudioManager::Play(AssetBundleSounds::Narrator::Words::Find("sun"),
///     AudioChannels::Narrator);
///     AssetBundleSounds::Narrator::Troll::feedback.Play(AudioChannels::Narrator);
namespace Audio::AssetBundleSounds {

namespace Children {
inline Verozero GetByActor(ActorIndex actor) {
    return Verozero(actor);
}
/// Whoever eats the vowel in the current language.
Verozero GetByVowel(const std::string& vowel);
Verozero GetByVerozeroKey(const std::string& verozeroKey);
void Unload();
}  // namespace Children

namespace Narrator {

inline const Pool phonetics{"Narrator/Phonetics"};

namespace Book {
inline const Pool dialogue{"Narrator/Book/Dialog"};
inline const Pool paragraphs{"Narrator/Book/Paragraphs"};

/// What there is to tell about each character.
namespace Stickers {
/// The troll's depends on whether the child has completed the book.
Pool GetByActor(ActorIndex actor);
Pool GetByVowel(const std::string& vowel);
}  // namespace Stickers
}  // namespace Book

namespace HouseSentences {
inline const ActorGroup VerozeroConditional{"Narrator/House Sentences/Verozero Conditional"};
inline const Pool notEnoughCoins{"Narrator/House Sentences/Not Enough Coins"};
inline const Pool plentifulCoins{"Narrator/House Sentences/Plentiful Coins"};
inline const Pool unconditional{"Narrator/House Sentences/Unconditional"};
namespace QuantityConditional {
inline const Pool fivePiecesOfFurniture{"Narrator/House Sentences/Quantity Condition/5"};
}
void Load(ActorIndex actor);
void Unload();
}  // namespace HouseSentences

namespace Instructions {
inline const ActorGroup LevelGoals{"Narrator/Instructions/Level Goal"};
inline const Pool spinnerLock{"Narrator/Instructions/Spinner Lock"};
}  // namespace Instructions

namespace Letters {
inline const Pool vowels{"Narrator/Letters/Vowels"};
namespace Consonants {
inline const Pool perfect{"Narrator/Letters/Consonants/Perfect"};
inline const LetterPool varied{"Narrator/Letters/Consonants/Varied"};
}  // namespace Consonants
/// A letter's sound; empty if there is none.
Ref<AudioClip> TryFind(const std::string& letter);
/// The same, with a warning and the placeholder sound if there is none.
Ref<AudioClip> Find(const std::string& letter);
}  // namespace Letters

namespace Names {
inline const ActorGroup Energetic{"Narrator/Names/Energetic Introduction"};
inline const ActorGroup Normal{"Narrator/Names/Regular"};
}  // namespace Names

namespace RewardCards {
inline const Pool allFurnitureGlobal{"Narrator/Reward Cards/All Furniture Global"};
inline const Pool allFurnitureHouses{"Narrator/Reward Cards/All Furniture Houses"};
inline const Pool breakCrystals{"Narrator/Reward Cards/Break Crystals"};
inline const Pool buyFurniture{"Narrator/Reward Cards/Buy Furniture"};
inline const Pool collectStars{"Narrator/Reward Cards/Collect Stars"};
inline const Pool completeChapter1{"Narrator/Reward Cards/Complete Chapter 1"};
inline const Pool completeChapter2{"Narrator/Reward Cards/Complete Chapter 2"};
inline const Pool completeChapter3{"Narrator/Reward Cards/Complete Chapter 3"};
inline const Pool unlockCages{"Narrator/Reward Cards/Unlock Cages"};
inline const Pool unlockHouses{"Narrator/Reward Cards/Unlock Houses"};
inline const Pool solveBubbles{"Narrator/Reward Cards/Solve Bubbles"};
inline const ActorGroup findCharacters{"Narrator/Reward Cards/Find Characters"};
void Load();
void Unload();
}  // namespace RewardCards

namespace Troll {
inline const Pool dialogue{"Narrator/Troll/Dialog"};
inline const Pool feedback{"Narrator/Troll/Feedback"};
}  // namespace Troll

namespace Words {
inline const Pool bookWords{"Narrator/Words/Book Words"};
inline const Pool rewardCards{"Narrator/Words/Reward Cards"};
namespace Bubbles {
inline const Pool complete{"Narrator/Words/Bubbles/Complete"};
inline const Pool segments{"Narrator/Words/Bubbles/Segments"};
}  // namespace Bubbles
namespace Furniture {
inline const Pool nouns{"Narrator/Words/Furniture/Nouns"};
inline const Pool verbs{"Narrator/Words/Furniture/Verbs"};
}  // namespace Furniture

/// Where a word is looked for, in this order. Join them with |.
struct Library {
    enum Bits : int {
        BookWords = 1,
        RewardCards = 2,
        CompleteBubbles = 4,
        BubbleSegments = 8,
        FurnitureNouns = 16,
        FurnitureVerbs = 32,
        Names = 64,
        Letters = 128,
        All = 255,
    };
};

/// A word's narration; empty if there is none.
Ref<AudioClip> TryFind(const std::string& word, int lib = Library::All);
/// The same, with a warning and the placeholder sound if there is none.
Ref<AudioClip> Find(const std::string& word);
inline void Load(const std::string& word) {
    TryFind(word);
}
void Unload();
}  // namespace Words

}  // namespace Narrator
}  // namespace Audio::AssetBundleSounds
