/*
 * Gets a language's pack from the server and installs it on the device. DownloadBundle closes the
 * open pack and starts Download, a routine that spreads over many frames: connection check, meta,
 * storage check, wait for the bundle cache, pack, Install. Fetch serves both transfers, raising
 * the progress event as bytes come in and handing its result to a lambda that fills two locals of
 * Download. A step that fails ends the routine before the next one starts, so On_DownloadComplete
 * follows only a finished install.
 */
#include "game/content/download/asset_bundle_loader.h"

#include <array>

#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/content/packs/language_pack_service.h"
#include "game/foundation/development_log.h"
#include "game/foundation/language.h"
#include "game/foundation/network/internet_utility.h"
#include "game/foundation/scenes/scene_manager.h"
#include "game/save/file_operations.h"
#include "platform/audio/asset_bundle.h"
#include "platform/audio/bundle_cache.h"
#include "platform/core/time.h"
#include "platform/net/http.h"
#include "platform/net/reachability.h"
#include "platform/runtime/application.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/ui/native_dialog.h"

namespace {

/// The meta is small, and must not make the bar look all but done.
constexpr float lastMetaProgressShown = 0.75f;

/// The mean speed over the latest frames.
class SpeedMeter {
public:
    // Overwrites the oldest slot once the array is full: the 61st record lands in slot 0 again.
    void RecordDeltaBytes(std::int64_t bytes, float seconds) {
        frames_[next_++ % frames_.size()] = {bytes, seconds};
    }

    // Divides total bytes by total time, so long frames weigh more than short ones. Sixty frames
    // of 2048 bytes that take one second together give 122880 * 8 / 1024 = 960. Before any time is
    // recorded the answer is 0, which avoids a division by zero.
    float kilobitsPerSecond() const {
        Frame sum;
        for (const Frame& frame : frames_) {
            sum = {sum.bytes + frame.bytes, sum.seconds + frame.seconds};
        }
        return sum.seconds > 0 ? static_cast<float>(sum.bytes) * 8 / 1024 / sum.seconds : 0;
    }

private:
    // The zero defaults matter: slots not yet filled add nothing to the sums.
    struct Frame {
        std::int64_t bytes = 0;
        float seconds = 0;
    };

    std::array<Frame, 60> frames_;
    std::size_t next_ = 0;
};

struct Step {
    HttpRequest request;
    /// How the error's text ends when it fails.
    const char* failure;
    // Progress is raised only while strictly below this. With the default the final 1 is left out,
    // and Download raises it itself once the pack has come.
    float lastProgressShown = 1;
};

/// Answers with the body, or else with the error's text, which it has logged.
Routine Fetch(Step step, Language language, std::function<void(bool, std::string)> answer) {
    const HttpTransfer transfer = Http::Start(step.request);
    SpeedMeter speed;
    std::int64_t bytesLastFrame = 0;
    float durationWithoutActivity = 0;
    bool interrupted = false;
    bool timedOut = false;
    while (!transfer.isDone() && !interrupted && !timedOut) {
        const std::int64_t bytes = transfer.downloadedBytes();
        // Stores the new count and yields the old one in a single step: counts of 0, 1000 and 1500
        // give deltas of 0, 1000 and 500.
        const std::int64_t delta = bytes - std::exchange(bytesLastFrame, bytes);
        speed.RecordDeltaBytes(delta, Time::unscaledDeltaTime());
        // One byte is enough to start the count again from zero. This adds up game time, whereas
        // the speed above uses unscaled time.
        durationWithoutActivity = delta == 0 ? durationWithoutActivity + Time::deltaTime() : 0;
        timedOut = durationWithoutActivity >= AssetBundleLoader::zeroActivityTimeoutDuration;
        interrupted = !Network::isReachable();
        if (transfer.downloadProgress() < step.lastProgressShown) {
            AssetBundleLoader::On_DownloadLanguageProgressUpdate.Raise(
                transfer.downloadProgress(), speed.kilobitsPerSecond(), language);
        }
        co_await NextFrame();
    }

    const HttpResponse& response = transfer.response();
    // Success is tested before the two flags, so a transfer that completes in the frame after a
    // flag was set still counts.
    if (response.succeeded()) co_return answer(true, response.body);
    // For status 404, error "Not Found" and the meta's ending, the text begins "#404: Not Found-
    // Meta download failed.".
    std::string error = fmt::format("#{}: {}{}", response.status, response.error, step.failure);
    // Only a transfer that ran to its end has an outcome to tell apart. One that the loop gave up
    // gets its reason from the flags below, and both can apply if they were set in the same frame.
    if (transfer.isDone()) {
        error +=
            response.outcome == HttpOutcome::ProtocolError ? " -Http Error" : " -Network Error";
    }
    if (interrupted) error += " -Download interrupted";
    if (timedOut) error += " -Connection timed out.";
    Log::Error(error);
    answer(false, error);
}

// Malformed JSON becomes an empty result, so Download handles it just like a meta that never
// arrived.
std::optional<AssetBundleMeta> ParseMeta(const std::string& text) try {
    return ReadJson<AssetBundleMeta>(text);
} catch (const FormatError& error) {
    Log::Error("meta could not be downloaded: {}", error.what());
    return {};
}

/// Moves a fetched pack into its place, and writes its meta. Throws an Error for the parent.
void Install(const Files::Path& fetched, const AssetBundleMeta& meta, Language language) {
    // All the checks come before the installed files are touched, so a bad download leaves the
    // previous pack and its meta as they were.
    if (!meta.Matches(Files::ReadBytes(fetched))) throw Error("Checksums do not match!");
    const auto bundle = AssetBundle::OpenFromFile(fetched);
    const bool isUsable = bundle && !meta.manifest.empty();
    // Closed whether or not the manifest passes, and before the file is moved.
    if (bundle) bundle->Close();
    if (!isUsable) throw Error("The language pack cannot be opened.");

    const auto packFile = AssetBundleManager::GetDownloadedAssetBundlePath(language);
    const auto metaFile = AssetBundleManager::GetAssetbundleMetaPath(language);
    Log::Info("Saving downloaded bundle to: {}", packFile.string());
    // The old meta goes first, so that it never passes for the new pack's.
    Files::Delete(metaFile);
    Files::Move(fetched, packFile);
    // A pack must not stay without its meta. It has already left the fetched path by now, so the
    // cleanup in Download would not find it, and it has to be deleted here.
    if (!FileOperations::WriteAllText(metaFile, WriteJson(meta))) {
        Files::Delete(packFile);
        throw Error("The language pack could not be saved.");
    }
}

/// Its one button logs why, and then does what it must.
void ShowDialog(const std::string& titleKey, std::string message, const std::string& buttonKey,
                std::string buttonLog, std::function<void()> action) {
    // The button is pressed long after this call has returned, so the log text and the action are
    // moved into the lambda instead of being referred to.
    const auto press = [buttonLog = std::move(buttonLog), action = std::move(action)] {
        Log::Error(buttonLog);
        action();
    };
    NativeDialog::Show({.title = LocalizationManager::GetTranslation(titleKey),
                        .message = std::move(message),
                        .neutral = {{LocalizationManager::GetTranslation(buttonKey), press}}});
}

/// Tries again by way of the boot scene.
void ShowDialog(const std::string& titleKey, std::string message, std::string retryLog) {
    ShowDialog(titleKey, std::move(message), "Generic.Alert.Retry", std::move(retryLog),
               [] { Tumo::SceneManagement::SceneManager::LoadScene(SceneId::Boot, false); });
}

// The message's key is derived from the title's: "Generic.Alert.ServerNotReached" takes its text
// from "Generic.Alert.ServerNotReachedDescription".
void ShowTranslatedDialog(const std::string& key, std::string retryLog) {
    ShowDialog(key, LocalizationManager::GetTranslation(key + "Description"), std::move(retryLog));
}

void ShowDownloadFailed(const std::string& error) {
    ShowDialog("Generic.Alert.Error", error, error + " -> Retrying!");
}

/// A cache that never comes free will not do so by trying again: the app has to start afresh,
/// as the message says, and its button does not offer to try again.
void ShowCacheTimeout() {
    ShowDialog("Generic.Alert.Error",
               LocalizationManager::GetTranslation("Generic.Alert.CacheClearTimeout"),
               "Generic.Alert.Confirm",
               "Timed out while waiting for cache to clear! -> Quiting application!",
               Application::Quit);
}

}  // namespace

void AssetBundleLoader::DownloadBundle(Language language) {
    Log::Info("DownloadBundle");
    AssetBundleManager::UnloadLanguagePack();
    if (!LanguagePackService::OffersDownloads()) {
        return ShowDownloadFailed("This language is not installed.");
    }
    if (!IsDownloading()) downloadRoutine_ = StartRoutine(Download(language));
}

void AssetBundleLoader::CancelCurrentDownload() {
    downloadRoutine_.Stop();
    Log::Error("Canceled current download");
}

// The callback runs even when the system refuses, so it is no sign that the cache is empty.
void AssetBundleLoader::ClearCache(const std::function<void()>& callback) {
    if (!BundleCache::Clear()) Log::Error("Cache is being used.");
    callback();
}

Routine AssetBundleLoader::Download(Language language) {
    bool succeeded = false;
    std::string text;
    // Both calls of Fetch answer through this, each overwriting the last result. After a failure
    // the text holds the error instead of the body, so succeeded has to be read first.
    const auto keep = [&](bool success, std::string bodyOrError) {
        succeeded = success;
        text = std::move(bodyOrError);
    };

    co_await InternetUtility::CheckInternetConnection([&](bool answer) { succeeded = answer; });
    if (!succeeded) co_return InternetUtility::NoInternetError(true);
    ClearCache([] {});
    const std::string packUrl = LanguagePackService::GetAssetBundleURL(language);
    LogInDevelopment("downloading assetbundle from: " + packUrl);

    const HttpRequest metaRequest{
        .url = LanguagePackService::GetAssetBundleMetaURL(language),
        .headers = {{"gameVersion", Device::app().version}, {"language", EnumName(language)}}};
    co_await Fetch({metaRequest, "- Meta download failed.", lastMetaProgressShown}, language, keep);
    // A failed fetch skips the parser, since the text is then an error message. No answer and an
    // unreadable one end in the same dialog.
    const auto meta = succeeded ? ParseMeta(text) : std::nullopt;
    if (!meta) {
        co_return ShowTranslatedDialog("Generic.Alert.ServerNotReached",
                                       "Server could not be reached. Retrying...");
    }
    if (meta->requiredMegabytes() > static_cast<float>(Device::Space().availableMegabytes)) {
        co_return ShowTranslatedDialog("Generic.Alert.LanguagePack.NotEnoughStorage",
                                       "Not enough storage space, Retrying!");
    }
    // The clearing was asked for before the meta was fetched, so it has had that long to finish. A
    // cache that is ready at once costs no frame; otherwise it is looked at again each frame, in
    // real time, which goes on even if game time is halted.
    for (const double since = Time::realTime(); !BundleCache::isReady(); co_await NextFrame()) {
        if (Time::realTime() - since >= cacheTimeoutSeconds) co_return ShowCacheTimeout();
    }

    // The pack is written beside its final place under a longer name, so an unfinished transfer
    // never stands where an installed pack is looked for.
    const auto fetched = AssetBundleManager::GetDownloadedAssetBundlePath(language) += ".part";
    try {
        Files::CreateFolder(fetched.parent_path());
        co_await Fetch({{.url = packUrl, .saveTo = fetched}, "- Bundle download failed."}, language,
                       keep);
        if (!succeeded) co_return ShowDownloadFailed(text);
        // Fetch stops short of 1, so the bar is filled here, before the checks and the move in
        // Install.
        On_DownloadLanguageProgressUpdate.Raise(1, 0, language);
        Install(fetched, *meta, language);
    } catch (const Error& error) {
        ShowDownloadFailed(error.what());
        co_return Files::Delete(fetched);
    }
    // Noted before the event, so that subscribers find the service already up to date.
    LanguagePackService::NoteFetched(language);
    On_DownloadComplete.Raise(language);
}
