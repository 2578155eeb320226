// The part of AssetBundleManager that knows where packs lie, and keeps one of them open.

#include "game/content/localization/localization_manager.h"
#include "game/content/narration/asset_bundle_sound_pool.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/development_log.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/foundation/words/word_text.h"
#include "platform/audio/asset_bundle.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/json.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {

using Meta = std::shared_ptr<const AssetBundleMeta>;

// At most one pack is open, and an empty assetBundle means none. Pointers from
// currentLanguagePack() lead to this one object, whose content changes when a pack is opened or
// unloaded, so they should not be kept.
Static<LanguagePack> openPack;

/// The pack, or with "_meta" its meta.
std::optional<std::filesystem::path> BuiltInFile(Language language, std::string_view ending = "") {
    // A language that the build variation leaves out counts as absent, whether or not its files
    // are there.
    if (!Globals::currentBuildVariation()->LanguageBundleIncluded(language)) return {};
    return Resources::FindFile(
        fmt::format("AssetBundles/{0}/{0}{1}", AssetBundleManager::BundleName(language), ending));
}

/// Null unless it parses and has a manifest.
Meta ParseMeta(const std::string& text) try {
    if (text.empty()) Log::Error("json is null or empty!");
    auto meta = ReadJson<std::shared_ptr<AssetBundleMeta>>(text);
    // An empty manifest counts as damage, since no pool could find a name in it.
    return meta && !meta->manifest.empty() ? meta : nullptr;
} catch (const FormatError&) {
    return nullptr;
}

/// Null if there is none, or if it is damaged. Throws FileError if it cannot be read just now:
/// that is no reason to throw the download away.
Meta DownloadedMeta(Language language) {
    const auto file = AssetBundleManager::GetAssetbundleMetaPath(language);
    return Files::Exists(file) ? ParseMeta(Files::ReadText(file)) : nullptr;
}

Meta BuiltInMeta(Language language) {
    const auto file = BuiltInFile(language, "_meta");
    return file ? ParseMeta(Files::ReadBytes(*file)) : nullptr;
}

bool Open(Language language, Meta meta, const std::optional<std::filesystem::path>& file) {
    if (!meta || !file) return false;
    const auto bundle = AssetBundle::OpenFromFile(*file);
    // Set only once the bundle is open, so a failure leaves openPack as it was. The caller must
    // have unloaded the previous pack, as nothing here closes it.
    if (bundle) *openPack = {bundle, std::move(meta), language};
    return static_cast<bool>(bundle);
}

void DeleteDownload(Language language) {
    // Both files go together, because IntegrityCheck takes one without the other for an error.
    Files::Delete(AssetBundleManager::GetAssetbundleMetaPath(language));
    Files::Delete(AssetBundleManager::GetDownloadedAssetBundlePath(language));
}

const LanguagePack* PackForLookUp() {
    const LanguagePack* pack = AssetBundleManager::currentLanguagePack();
    if (!pack) Log::Info("assetbundle not yet loaded");
    return pack;
}

}  // namespace

std::string AssetBundleManager::BundleName(Language language) {
    return Unicode::ToLower(EnumName(language));
}

const LanguagePack* AssetBundleManager::currentLanguagePack() {
    return openPack->assetBundle ? &*openPack : nullptr;
}

const LanguagePack* AssetBundleManager::GetAssetBundleForLanguage(Language language) {
    // An open pack of the right language is returned as it is, and one of another language is
    // closed first. A download then takes precedence over the built-in pack. The result is null if
    // neither can be opened.
    if (const LanguagePack* pack = currentLanguagePack()) {
        if (pack->language == language) return pack;
        UnloadLanguagePack();
    }
    // Pools that were used before the pack was open may have read another meta.
    Audio::AssetBundleSounds::Unload();

    // One of the two files is enough to get in here. A pack without its meta, for example, fails
    // to open and is deleted, instead of lying on disk unused.
    if (DownloadedAssetBundleExsists(language) ||
        GetAssetBundleMetaForDownloadedLanguageExsists(language)) {
        // If the meta cannot be read just now, the FileError leaves the function here, before the
        // deletion below.
        if (Open(language, DownloadedMeta(language), GetDownloadedAssetBundlePath(language))) {
            return currentLanguagePack();
        }
        Log::Warning("The downloaded pack of {} is damaged, and is deleted.", EnumName(language));
        DeleteDownload(language);
    }
    // The result can be ignored: after a failure there is still no open pack, and the next line
    // returns null.
    Open(language, BuiltInMeta(language), BuiltInFile(language));
    return currentLanguagePack();
}

void AssetBundleManager::UnloadLanguagePack() {
    // Empties openPack before the bundle is closed, so from here on lookups find no pack instead
    // of one that is closing.
    if (const auto bundle = std::exchange(*openPack, {}).assetBundle) {
        Log::Info("Unloading: {}", bundle->name());
        bundle->Close();
    }
    // Done even if no pack was open, since pools can read their names from a meta on disk without
    // one. They also hold the old language in their paths.
    Audio::AssetBundleSounds::Unload();
    LogInDevelopment("Unloading languagepack");
}

Ref<AudioClip> AssetBundleManager::GetAudioClipFromAssetBundle(const std::string& assetName,
                                                               bool alreadyEscaped) {
    const LanguagePack* pack = PackForLookUp();
    if (!pack) return {};
    // The word "con" is stored as "con_", but "bacon" as it is.
    const std::string storedName = Strings::Replace(assetName, "con.wav", "con_.wav");
    // Tries both names because the replacement does not look at whole words. "con.wav" is found as
    // "con_.wav"; "bacon.wav" becomes "bacon_.wav", which the bundle lacks, and is found in the
    // second round.
    for (std::string name : {storedName, assetName}) {
        if (!alreadyEscaped) name = Tamrion::Helpers::Extensions::Escape(name);
        if (const auto clip = pack->assetBundle->LoadClip(name)) return clip;
    }
    Log::Error("Audioclip: {} not found in {}: {}: {}: {} bundle", storedName,
               pack->assetBundle->name(), pack->meta->bundleName, pack->meta->bundleVersion,
               pack->meta->gameVersion);
    return {};
}

std::vector<std::string> AssetBundleManager::GetAllAssetsFromBundleWithPath(
    const std::string& path) {
    const LanguagePack* pack = PackForLookUp();
    return pack ? pack->meta->GetAllFilesAtPath(path) : std::vector<std::string>();
}

std::vector<Ref<AudioClip>> AssetBundleManager::GetAudioClipsAtPath(const std::string& path) {
    std::vector<Ref<AudioClip>> clips;
    for (const std::string& name : GetAllAssetsFromBundleWithPath(path)) {
        // The names come from the meta and are already in their stored form, so they must not be
        // escaped again. A clip that fails to load is logged and left out.
        if (const auto clip = GetAudioClipFromAssetBundle(name, true)) clips.push_back(clip);
    }
    return clips;
}

Meta AssetBundleManager::GetAssetBundleMetaForLanguage(Language language) {
    // The sources are tried in the order that opening a pack follows: the open pack, the download,
    // the built-in one. Otherwise the names could come from another meta than the clips.
    const LanguagePack* pack = currentLanguagePack();
    if (pack && pack->language == language) return pack->meta;
    try {
        // A damaged meta gives null here and passes on to the built-in one, whereas an unreadable
        // one throws.
        if (Meta meta = DownloadedMeta(language)) return meta;
    } catch (const FileError& error) {
        // Fetching the pack again would delete the one that is there.
        Log::Error("The meta of the downloaded pack cannot be read just now: {}", error.what());
        return nullptr;
    }
    if (Meta meta = BuiltInMeta(language)) return meta;
    Log::Error("Meta not found for language: {}", EnumName(language));
    // Asking for a meta can therefore change the scene: if none is found, the download starts
    // over, and the caller still gets null.
    PrepareToDownloadUpdatedBundle();
    return nullptr;
}

std::vector<Language> AssetBundleManager::GetLanguagesOnDisk() {
    auto languages = EnumValues<Language>();
    // A meta alone is enough to be listed; whether the pack lies beside it is not checked.
    std::erase_if(languages, std::not_fn(MetaForLanguageExsists));
    return languages;
}

bool AssetBundleManager::MetaForLanguageExsists(Language language) {
    return LocalAssetBundleMetaExsists(language) ||
           GetAssetBundleMetaForDownloadedLanguageExsists(language);
}

bool AssetBundleManager::AssetBundleExsists(Language language) {
    return LocalAssetBundleExsists(language) || DownloadedAssetBundleExsists(language);
}

bool AssetBundleManager::DownloadedAssetBundleExsists(Language language) {
    return Files::Exists(GetDownloadedAssetBundlePath(language));
}

bool AssetBundleManager::GetAssetBundleMetaForDownloadedLanguageExsists(Language language) {
    return Files::Exists(GetAssetbundleMetaPath(language));
}

bool AssetBundleManager::LocalAssetBundleExsists(Language language) {
    return BuiltInFile(language).has_value();
}

bool AssetBundleManager::LocalAssetBundleMetaExsists(Language language) {
    return BuiltInFile(language, "_meta").has_value();
}

std::filesystem::path AssetBundleManager::GetDownloadedAssetBundlePath(Language language) {
    // BundleName is in lower case, so Norwegian lies in ".AssetBundles/norwegian", and its meta in
    // ".AssetBundles/norwegian.json".
    return Folders::persistent() / ".AssetBundles" / BundleName(language);
}

std::filesystem::path AssetBundleManager::GetAssetbundleMetaPath(Language language) {
    // += appends to the file name, where / would begin a new folder level.
    return GetDownloadedAssetBundlePath(language) += ".json";
}

void AssetBundleManager::DeleteDownloadedAssetBundles() {
    for (const Language language : EnumValues<Language>()) DeleteDownload(language);
}

void AssetBundleManager::PrepareToDownloadUpdatedBundle() {
    // Has to come before the scene change, so that the download scene finds neither an old pack
    // nor an old meta.
    DeleteDownload(LocalizationManager::GetLanguage());
    Scenes::Load(static_cast<int>(SceneId::Download));
}

bool AssetBundleUtility::IntegrityCheck(Language language) {
    using Packs = AssetBundleManager;
    const bool hasPack = Packs::DownloadedAssetBundleExsists(language);
    // A download must have both files or neither. With neither, the built-in pack has to be
    // complete. Only their presence is tested; damage shows when the pack is opened.
    if (hasPack != Packs::GetAssetBundleMetaForDownloadedLanguageExsists(language)) {
        Log::Error(
            "BootScene.AssetBundleIntegrityCheck(): Something has gone wrong. Only 1/2 files was "
            "found.");
        return false;
    }
    return hasPack || (Packs::LocalAssetBundleExsists(language) &&
                       Packs::LocalAssetBundleMetaExsists(language));
}
