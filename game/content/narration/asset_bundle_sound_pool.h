#pragma once

#include <string>
#include <vector>

#include "game/content/audio/audio_manager.h"

namespace Audio {

/// The clips in one folder of the open language pack. It reads the folder's names on first use,
/// and loads a clip when it is asked for.
///
/// This is a handle: all pools of one folder share their clips and their random round. An empty
/// one stands for a folder that does not exist, and has no clips.
class AssetBundleSoundPool final {
public:
    AssetBundleSoundPool() = default;
    /// Within the language, like "Narrator/Words/Book Words".
    explicit AssetBundleSoundPool(std::string folder) : pathToFolder_(std::move(folder)) {}

    explicit operator bool() const { return !pathToFolder_.empty(); }
    const std::string& GetPath() const { return pathToFolder_; }

    /// A random clip. All are heard before one comes again. Empty if there are none.
    Ref<AudioClip> Get() const;
    Ref<AudioPlayer> Play(AudioChannels channel) const;
    /// By name, in any case. Empty if there is none.
    Ref<AudioClip> TryGetClip(const std::string& clip) const;
    /// The same, with the placeholder sound if there is none.
    Ref<AudioClip> operator[](const std::string& clip) const;
    std::vector<Ref<AudioClip>> GetAll() const;

    /// Reads the names, but loads no clip.
    void Load() const;
    void Load(const std::vector<std::string>& clips) const;
    void LoadAll() const { GetAll(); }
    void Unload() const;
    bool isLoaded() const;
    int GetNumberOfLoadedClips() const;

private:
    std::string pathToFolder_;
};

namespace AssetBundleSounds {

/// Begins a new random round in every pool.
void Reset();
/// Empties every pool, so that its next use reads the pack that is open then.
void Unload();
/// The same for the pools within a folder.
void UnloadBelow(const std::string& folder);

}  // namespace AssetBundleSounds
}  // namespace Audio
