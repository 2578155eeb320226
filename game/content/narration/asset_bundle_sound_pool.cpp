/*
 * Keeps the names, the loaded clips and the current random round of each folder in one static map,
 * which the handles look up by path. The first lookup in a folder reads its names from the meta of
 * the current language's pack; a clip is fetched from the bundle when its name is asked for, and
 * then kept. Dropping an entry loses all three, so the next lookup starts from the meta again.
 */
#include "game/content/narration/asset_bundle_sound_pool.h"

#include <map>
#include <set>

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/foundation/language.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/static.h"
#include "platform/text/unicode.h"

namespace Audio {
namespace {

/// What is known and loaded of one folder.
struct LoadOnDemandPool {
    std::string assetFolder;
    std::set<std::string> manifest;
    std::map<std::string, Ref<AudioClip>> clips;
    /// Those that this round of random draws has left.
    std::vector<Ref<AudioClip>> recyclePool;

    Ref<AudioClip> TryGet(std::string name) {
        // Some systems do not allow a file to be called that.
        if (name == "con") name = "con_";
        // Stops an unknown name before it reaches the bundle manager, which logs an error for each
        // clip it lacks. Word lookups rely on this, as they ask many pools in turn.
        if (!manifest.contains(name)) return {};
        if (const auto found = clips.find(name); found != clips.end()) return found->second;
        const auto clip = AssetBundleManager::GetAudioClipFromAssetBundle(
            fmt::format("{}/{}.wav", assetFolder, name), true);
        // Only a success is kept, so a clip that failed to load is tried again next time.
        if (clip) clips[name] = clip;
        return clip;
    }
};

Static<std::map<std::string, LoadOnDemandPool>> loadedPools;

LoadOnDemandPool ReadManifest(const std::string& folder) {
    LoadOnDemandPool pool;
    if (folder.empty()) return pool;
    const Language language = LocalizationManager::GetLanguage();
    // The language is fixed here for as long as the entry lives, so the pools must be emptied when
    // another pack is opened.
    pool.assetFolder = fmt::format("assets/editor/languagepacks/{}/{}", EnumName(language), folder);
    // Without a meta the manifest stays empty, and that too is remembered until the pool is
    // unloaded.
    if (const auto meta = AssetBundleManager::GetAssetBundleMetaForLanguage(language)) {
        for (const std::string& assetName : meta->GetAllFilesAtPath(folder)) {
            // Turns "Words/sun.wav" into "sun.wav", and then into "sun".
            const std::string file = assetName.substr(assetName.rfind('/') + 1);
            pool.manifest.insert(file.substr(0, file.rfind('.')));
        }
    }
    return pool;
}

LoadOnDemandPool& Loaded(const std::string& folder) {
    // The returned reference outlives the adding of other folders, since a std::map does not move
    // its entries, but not the unloading of this one.
    if (!loadedPools->contains(folder)) loadedPools->emplace(folder, ReadManifest(folder));
    return loadedPools->at(folder);
}

}  // namespace

Ref<AudioClip> AssetBundleSoundPool::Get() const {
    auto& left = Loaded(pathToFolder_).recyclePool;
    // A new round loads the whole folder. With three clips, three draws give each of them once;
    // the fourth refills the list, and may repeat the third.
    if (left.empty()) left = GetAll();
    if (left.empty()) return {};
    const auto drawn = left.begin() + Random::Index(left.size());
    const Ref<AudioClip> clip = *drawn;
    left.erase(drawn);
    return clip;
}

Ref<AudioPlayer> AssetBundleSoundPool::Play(AudioChannels channel) const {
    return AudioManager::Play(Get(), channel);
}

Ref<AudioClip> AssetBundleSoundPool::TryGetClip(const std::string& clip) const {
    // The manifest is compared exactly, so a name is found only if the pack's meta has it in lower
    // case.
    return Loaded(pathToFolder_).TryGet(Unicode::ToLower(clip));
}

Ref<AudioClip> AssetBundleSoundPool::operator[](const std::string& clip) const {
    const Ref<AudioClip> found = TryGetClip(clip);
    return found ? found : AudioClipManager::GetMissingSoundPlaceholder();
}

std::vector<Ref<AudioClip>> AssetBundleSoundPool::GetAll() const {
    LoadOnDemandPool& pool = Loaded(pathToFolder_);
    std::vector<Ref<AudioClip>> all;
    for (const std::string& name : pool.manifest) {
        if (const auto clip = pool.TryGet(name)) all.push_back(clip);
    }
    return all;
}

void AssetBundleSoundPool::Load() const {
    Loaded(pathToFolder_);
}

void AssetBundleSoundPool::Load(const std::vector<std::string>& clips) const {
    Load();
    for (const std::string& clip : clips) TryGetClip(clip);
}

void AssetBundleSoundPool::Unload() const {
    // Taking the entry out first means that the folder already counts as not loaded while its
    // clips are released.
    const auto pool = loadedPools->extract(pathToFolder_);
    if (!pool || pool.mapped().clips.empty()) return;
    Log::Info(
        "<color=red>Unloaded: </color><color=white>{0}</color><color=cyan> clips from "
        "</color><color=white>{1}</color><color=cyan>.</color>",
        pool.mapped().clips.size(), pathToFolder_);
    for (const auto& [name, clip] : pool.mapped().clips) {
        if (clip) clip->Unload();
    }
}

bool AssetBundleSoundPool::isLoaded() const {
    return loadedPools->contains(pathToFolder_);
}

int AssetBundleSoundPool::GetNumberOfLoadedClips() const {
    // Asks isLoaded() first, because Loaded() would read the folder's names just to count nothing.
    return isLoaded() ? static_cast<int>(Loaded(pathToFolder_).clips.size()) : 0;
}

void AssetBundleSounds::Reset() {
    for (auto& [folder, pool] : *loadedPools) pool.recyclePool.clear();
}

void AssetBundleSounds::Unload() {
    // Only forgets the entries: unlike the Unload of a single pool, it does not call Unload on the
    // clips.
    loadedPools->clear();
}

void AssetBundleSounds::UnloadBelow(const std::string& folder) {
    std::vector<AssetBundleSoundPool> below;
    for (const auto& [path, pool] : *loadedPools) {
        // The slash keeps out the folder itself and its namesakes: "Letters" matches "Letters/b",
        // but not "Letters 2/b".
        if (path.starts_with(folder + '/')) below.emplace_back(path);
    }
    // Unloading takes entries out of the map, so it has to wait until the loop over the map is
    // done.
    for (const AssetBundleSoundPool& pool : below) pool.Unload();
}

}  // namespace Audio
