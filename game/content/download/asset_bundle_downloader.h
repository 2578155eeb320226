#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/content/packs/asset_bundle_meta.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

enum class Language;

/// The introduction's downloader. It fetches a pack's meta and then the pack, and holds both in
/// memory until SaveToDisk. A step that fails shows an alert, whose Retry repeats it; its callback
/// hears of every attempt.
class AssetBundleDownloader final : public Behaviour {
public:
    using Callback = std::function<void(bool success, const std::string& error)>;

    static inline Ref<AssetBundleDownloader> instance;

    /// Of the transfer that is under way, from 0 to 1.
    Event<float> On_DownloadProgressChanged;
    Event<> On_DownloadCompletedSuccessfully;

    void StartMetaDownload(Language language, Callback callback);
    /// After the meta has come.
    void StartAssetBundleDownload(Callback callback);
    /// Nothing happens unless both have come.
    void SaveToDisk() const;

    const std::optional<AssetBundleMeta>& downloadedMeta() const { return downloadedMeta_; }

private:
    using Step = void (AssetBundleDownloader::*)();

    void OnCreate() override { instance = this; }
    void DownloadMeta();
    void DownloadAssetBundle();
    void OnMetaArrived(bool success, std::string result);
    void OnBundleArrived(bool success, std::string result);
    void DownloadFileAsync(std::string url, std::function<void(bool, std::string)> callback);
    void OfferRetry(const std::string& title, const std::string& description, Step step);
    void Restart(Step step);

    Language downloadingLanguage_{};
    Callback metaCallback_;
    Callback bundleCallback_;
    std::optional<AssetBundleMeta> downloadedMeta_;
    std::optional<std::string> downloadedBundle_;
    /// In game time.
    double stepStartTime_ = 0;
    double metaSeconds_ = 0;
};
