/*
 * Plays a consonant on the narrator's channel, from one of two tables that are both looked up by
 * its text.
 */
#include "game/content/words/consonant.h"

#include "game/content/narration/asset_bundle_sounds.h"

void Consonant::PlaySFX(bool perfect) const {
    namespace Consonants = Audio::AssetBundleSounds::Narrator::Letters::Consonants;
    Audio::AudioManager::Play(
        perfect ? Consonants::perfect[consonant] : Consonants::varied[consonant].Get(),
        Audio::AudioChannels::Narrator);
}
