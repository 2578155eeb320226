#pragma once

#include <string>
#include <vector>

#include "game/foundation/actor_index.h"

/// Loads the narration that a kind of scene needs as it starts, and drops it as it ends. Whatever
/// is not loaded here, or is dropped along with another scene's, loads when it is asked for.
namespace Audio::AssetBundleSoundLoader {

using Texts = std::vector<std::string>;

void PreloadLevel(const std::vector<ActorIndex>& verozeros, const Texts& words, const Texts& vowels,
                  const Texts& consonants);
void UnloadLevel();

void PreloadMap();
void UnloadMap();

void PreloadBook();
void UnloadBook();

void LoadCardTable();
void UnloadCardTable();

/// For the owner and the guest.
void PreLoadHouse(const std::vector<ActorIndex>& actors);
void UnloadHouse();

/// For a lock. They go with the level's words.
void LoadWords(const Texts& words);
/// The words that lie on the current child's map. One that its book lacks is left out.
Texts GetOceanWords();

}  // namespace Audio::AssetBundleSoundLoader
