/*
 * Fetches a language pack in two steps, its meta and then the bundle, and holds both in memory
 * until SaveToDisk writes them. StartAssetBundleDownload may only follow once the meta has come.
 * Each step passes through DownloadFileAsync to its arrival method, which reports to the stored
 * callback. A failure reports false and also offers a retry, which runs the same step with the
 * same callback, so a callback can be called more than once.
 */
#include "game/content/download/asset_bundle_downloader.h"

#include "game/content/download/tumo_web_client.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/content/packs/language_pack_service.h"
#include "game/foundation/alerts/alert_config.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/language.h"
#include "game/foundation/network/internet_utility.h"
#include "game/save/file_operations.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/storage/json.h"

namespace {

constexpr int allowedSecondsWithoutActivity = 15;
constexpr const char* errorTitle = "Generic.Alert.Error";

}  // namespace

void AssetBundleDownloader::StartMetaDownload(Language language, Callback callback) {
    downloadingLanguage_ = language;
    metaCallback_ = std::move(callback);
    DownloadMeta();
}

void AssetBundleDownloader::StartAssetBundleDownload(Callback callback) {
    // The bundle step takes the space needed, the version and the check of the content from the
    // meta.
    if (!downloadedMeta_) throw InvalidOperationError("The pack's meta has not come yet");
    bundleCallback_ = std::move(callback);
    DownloadAssetBundle();
}

void AssetBundleDownloader::DownloadMeta() {
    // What is held may be another language's.
    downloadedMeta_.reset();
    // This bundle was checked against the old meta, and SaveToDisk would otherwise pair it with
    // the new one.
    downloadedBundle_.reset();
    Log::Info("Downloading Metadata: {}", EnumName(downloadingLanguage_));
    DownloadFileAsync(LanguagePackService::GetAssetBundleMetaURL(downloadingLanguage_),
                      std::bind_front(&AssetBundleDownloader::OnMetaArrived, this));
}

void AssetBundleDownloader::OnMetaArrived(bool success, std::string result) {
    try {
        if (success) downloadedMeta_ = ReadJson<AssetBundleMeta>(result);
    } catch (const FormatError& error) {
        // A reply that cannot be read counts as a failed download: the parser's message takes the
        // place of the text, and downloadedMeta_ stays empty, which the test below goes by.
        result = error.what();
    }
    if (!downloadedMeta_) {
        Log::Error(result);
        OfferRetry(errorTitle, result, &AssetBundleDownloader::DownloadMeta);
        return metaCallback_(false, result);
    }
    // Kept for the total that OnBundleArrived reports.
    metaSeconds_ = Time::time() - stepStartTime_;
    metaCallback_(true, "");
}

void AssetBundleDownloader::DownloadAssetBundle() {
    const AssetBundleMeta& meta = downloadedMeta_.value();
    // Tested before the transfer and again on each retry, so freeing some space and pressing the
    // button is enough. A pack that needs 300 with 250 available is refused, while exactly 300
    // will do.
    if (meta.requiredMegabytes() > static_cast<float>(Device::Space().availableMegabytes)) {
        OfferRetry("Generic.Alert.LanguagePack.NotEnoughStorage",
                   "Generic.Alert.LanguagePack.NotEnoughStorageDescription",
                   &AssetBundleDownloader::DownloadAssetBundle);
        return bundleCallback_(false, "Not Enough Storage");
    }
    Log::Info("Downloading Asset Bundle: {} ({})", EnumName(downloadingLanguage_),
              meta.bundleVersion);
    DownloadFileAsync(LanguagePackService::GetAssetBundleURL(downloadingLanguage_),
                      std::bind_front(&AssetBundleDownloader::OnBundleArrived, this));
}

void AssetBundleDownloader::OnBundleArrived(bool success, std::string result) {
    const AssetBundleMeta& meta = downloadedMeta_.value();
    // After a failure `result` holds the error text and not a bundle, so it is matched against the
    // meta only on success. A transfer that succeeded can still be turned down here.
    if (!success || !meta.Matches(result)) {
        if (!success) Log::Error(result);
        const std::string error = success ? "Checksums do not match!" : result;
        OfferRetry(errorTitle, error, &AssetBundleDownloader::DownloadAssetBundle);
        return bundleCallback_(false, error);
    }
    // Moved because a bundle may be large, so `result` must not be read from here on. It is stored
    // before anyone is told, so a listener can call SaveToDisk at once.
    downloadedBundle_ = std::move(result);
    // Adds the two transfers without the wait between them: 2 seconds for the meta and 40 for the
    // bundle give 42. Failed tries are left out, since each transfer sets stepStartTime_ anew.
    const auto seconds = static_cast<float>(metaSeconds_ + Time::time() - stepStartTime_);
    Tamrion::Helpers::EventHelper::onAssetBundleDownloaded.Raise(downloadingLanguage_,
                                                                 meta.bundleVersion, seconds);
    bundleCallback_(true, "");
    On_DownloadCompletedSuccessfully.Raise();
}

void AssetBundleDownloader::DownloadFileAsync(std::string url,
                                              std::function<void(bool, std::string)> callback) {
    // This also ends a connection check begun by Restart, which is a routine of this object too.
    StopAllRoutines();  // One transfer at a time.
    stepStartTime_ = Time::time();
    Tumo::Web::TumoWebClient client(this, std::move(url));
    client.allowedDurationWithoutActivty = allowedSecondsWithoutActivity;
    client.On_DownloadProgressChanged.Subscribe(
        this, [this](float progress) { On_DownloadProgressChanged.Raise(progress); });
    client.DownloadDataAsync(std::move(callback));
}

void AssetBundleDownloader::OfferRetry(const std::string& title, const std::string& description,
                                       Step step) {
    // The button may be pressed after this object is gone, so the handler holds a Ref and tests it
    // first.
    const auto retry = [self = Ref<AssetBundleDownloader>(this), step] {
        if (self) self->Restart(step);
    };
    Tumo::UI::Alerts::AlertConfig(title, description)
        .AddButton("Generic.Alert.Retry", retry)
        .Show();
}

// Runs the step only once there is a connection. Without one the stored callback is not called,
// and the notice's handler comes back here to check again.
void AssetBundleDownloader::Restart(Step step) {
    Log::Info("Restart {} Download",
              step == &AssetBundleDownloader::DownloadMeta ? "Meta" : "Bundle");
    Log::Info("Checking Internet Connection!");
    StartRoutine(InternetUtility::CheckInternetConnection([this, step](bool connected) {
        if (connected) return (this->*step)();
        InternetUtility::NoInternetError(false, [self = Ref<AssetBundleDownloader>(this), step] {
            if (self) self->Restart(step);
        });
    }));
}

// Writes what the last successful steps left in memory, and does nothing unless both parts are
// there.
void AssetBundleDownloader::SaveToDisk() const {
    if (!downloadedMeta_ || !downloadedBundle_) return;
    const auto packFile = AssetBundleManager::GetDownloadedAssetBundlePath(downloadingLanguage_);
    const auto metaFile = AssetBundleManager::GetAssetbundleMetaPath(downloadingLanguage_);
    // The pack goes first, so if it cannot be written no new meta is put beside it.
    if (!FileOperations::WriteAllBytes(packFile, *downloadedBundle_)) return;
    Log::Info("Bundle written to {}", packFile.string());
    if (!FileOperations::WriteAllText(metaFile, WriteJson(*downloadedMeta_))) return;
    Log::Info("Meta written to {}", metaFile.string());
    // Reached only when both files are written, so a pack that is half saved is not noted as
    // fetched.
    LanguagePackService::NoteFetched(downloadingLanguage_);
}
