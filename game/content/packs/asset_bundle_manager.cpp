/*
 * Opens the current language's pack when a scene starts or a download completes, and decides where
 * the child goes next. LoadLanguagePack is the centre: it hands a missing pack to FindMissingPack
 * and starts a version check for one that may be outdated. Whether AssetBundleLoader::instance is
 * set tells it that this is the download scene. There a good pack leads on to the boot scene and
 * an old one is downloaded; elsewhere a good pack just stays open.
 */
#include "game/content/packs/asset_bundle_manager.h"

#include "game/content/download/asset_bundle_loader.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/packs/language_pack_service.h"
#include "game/foundation/alerts/alert_config.h"
#include "game/foundation/alerts/unreadable_files_alert.h"
#include "game/foundation/development_log.h"
#include "game/foundation/language.h"
#include "game/foundation/network/internet_utility.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/save/language_packs.h"
#include "game/save/save_manager.h"
#include "platform/audio/asset_bundle.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

using Tumo::SceneManagement::SceneManager;

namespace {

void LoadBootScene() {
    SceneManager::LoadScene(SceneId::Boot, false);
}

// Without the second test, a service whose version number runs ahead of the pack it serves would
// have the same pack downloaded again after each download.
bool MayBeOutdated(Language language) {
    return LanguagePackService::OffersUpdates() && !LanguagePackService::WasFetched(language);
}

/// The packs, as the saves reach them.
class Packs final : public ILanguagePacks {
public:
    void UnloadLanguagePack() override { AssetBundleManager::UnloadLanguagePack(); }
    void DeleteDownloadedPacks() override { AssetBundleManager::DeleteDownloadedAssetBundles(); }
};

}  // namespace

ILanguagePacks& AssetBundleManager::packs() {
    static Packs packs;
    return packs;
}

void AssetBundleManager::OnEnable() {
    AssetBundleLoader::On_DownloadComplete.Subscribe(this, [this] {
        // Unloading must come first, since afterwards it would close the pack just opened.
        UnloadLanguagePack();
        LoadLanguagePack();
    });
}

void AssetBundleManager::OnDisable() {
    AssetBundleLoader::On_DownloadComplete.Unsubscribe(this);
}

void AssetBundleManager::OnStart() {
    // ForceLoadBundle may have looked already in its OnCreate; a second look would repeat the
    // version check or the change of scene.
    if (!hasLooked_) LoadLanguagePack();
}

void AssetBundleManager::LoadLanguagePack() {
    hasLooked_ = true;
    if (!SaveManager::ProfileLoaded() && !SaveManager::ProfilesExist()) return LoadBootScene();

    const Language language = LocalizationManager::GetLanguage();
    const LanguagePack* pack = nullptr;
    // A file that cannot be read throws instead of giving null, so it never reaches
    // FindMissingPack, which could replace a pack that is merely out of reach for now.
    try {
        pack = GetAssetBundleForLanguage(language);
    } catch (const FileError& error) {
        Log::Error("The language pack cannot be read just now: {}", error.what());
        return BootWhenAskedToTryAgain().Forget();
    }
    if (!pack) return FindMissingPack(language);
    LogInDevelopment(fmt::format("Language Bundle: {} {} ({})", pack->meta->bundleName,
                                 pack->meta->gameVersion, pack->meta->bundleVersion));

    // A check from an earlier call may still be waiting, and its answer would concern a pack that
    // has since been replaced.
    versionCheck_.Stop();
    const bool inDownloadScene = static_cast<bool>(AssetBundleLoader::instance);
    // Outside the download scene, a pack that needs no check calls for nothing more: it is open,
    // and the scene goes on.
    if (MayBeOutdated(language)) {
        versionCheck_ = StartRoutine(inDownloadScene ? UpdateOrLeaveDownloadScene()
                                                     : LookForUpdatedLanguagePack());
    } else if (inDownloadScene) {
        On_LanguagePackLoaded();
    }
}

// The download scene is tested for first, because the other two branches leave the current scene
// and would cut off the one place where the pack can be fetched.
void AssetBundleManager::FindMissingPack(Language language) {
    if (AssetBundleLoader::instance) {
        LogInDevelopment("Trying to download: " + EnumName(language));
        AssetBundleLoader::instance->DownloadBundle(language);
    } else if (LocalAssetBundleMetaExsists(language)) {
        // The boot scene would take the built-in pack for whole, and send the child back here.
        Log::Error("Bundle not found");
        PrepareToDownloadUpdatedBundle();
    } else {
        LogInDevelopment(EnumName(language) +
                         " does not exsist on disk and Download Scene is currently not loaded! "
                         "Loading bootscene!");
        LoadBootScene();
    }
}

Task<> AssetBundleManager::BootWhenAskedToTryAgain() {
    co_await TellThatFilesCannotBeRead(destroyToken());
    LoadBootScene();
}

void AssetBundleManager::On_LanguagePackLoaded() {
    // The test guards only the log line; the boot scene is loaded either way.
    if (const LanguagePack* pack = currentLanguagePack()) {
        LogInDevelopment("Language pack: " + pack->assetBundle->name() + " was sucessfully loaded");
    }
    LoadBootScene();
}

Routine AssetBundleManager::LookForUpdatedLanguagePack() {
    bool connected = false;
    // The callback may write to this local by reference because the coroutine's frame keeps it
    // alive during the wait.
    co_await InternetUtility::CheckInternetConnection([&](bool answer) { connected = answer; });
    if (!connected) co_return Log::Info("failed silently");
    co_await NewerVersionExsistsOnServer([](std::optional<bool> needsUpdate) {
        // An empty answer does not equal true, so the download is deleted only when the service
        // has clearly said that it is old.
        if (needsUpdate == true) PrepareToDownloadUpdatedBundle();
    });
}

Routine AssetBundleManager::UpdateOrLeaveDownloadScene() {
    bool connected = false;
    co_await InternetUtility::CheckInternetConnection([&](bool answer) { connected = answer; });
    // Unlike the quiet check above, this one must report being offline, as the child is waiting in
    // the download scene for a way on.
    if (!connected) co_return InternetUtility::NoInternetError(false, LoadBootScene);
    co_await NewerVersionExsistsOnServer([](std::optional<bool> needsUpdate) {
        if (!needsUpdate.has_value()) {
            Tumo::UI::Alerts::AlertConfig("Generic.Alert.Error", "Assetbundle version check failed")
                .AddButton("Generic.Alert.Retry", LoadBootScene)
                .Show();
        } else if (*needsUpdate) {
            AssetBundleLoader::instance->DownloadBundle(LocalizationManager::GetLanguage());
        } else {
            On_LanguagePackLoaded();
        }
    });
}

Routine AssetBundleManager::NewerVersionExsistsOnServer(
    std::function<void(std::optional<bool>)> answer) {
    // Both are read before the wait, so the answer is compared with the language that was asked
    // about, even if the current one changes meanwhile.
    const Language language = LocalizationManager::GetLanguage();
    const auto meta = GetAssetBundleMetaForLanguage(language);
    std::optional<int> latest;
    co_await LanguagePackService::GetLatestAssetBundleVersion(
        language, [&](std::optional<int> version) { latest = version; });
    if (!latest || !meta) {
        Log::Info("Assetbundle version check failed silently.");
        // This is an empty optional, not false, which would tell the download scene that the pack
        // is up to date.
        co_return answer({});
    }
    // Any difference in game version counts, older or newer. A pack at version 5 for "070000"
    // needs an update in an app at "070100" even if the service also says 5; at equal game
    // versions, 6 against 5 needs none.
    const bool needsUpdate = meta->bundleVersion < *latest ||
                             meta->gameVersion != LanguagePackService::GetParsedGameVersion();
    Log::Info("newerVersionExsistsOnServer: {}", needsUpdate ? "True" : "False");
    answer(needsUpdate);
}
