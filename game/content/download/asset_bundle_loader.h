#pragma once

#include <functional>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

enum class Language;

/// The download scene's downloader. It fetches a pack's meta and then the pack, which takes its
/// place only once it is whole and matches. Every failure ends in a native dialog, whose button
/// tries again by way of the boot scene.
class AssetBundleLoader final : public Behaviour {
public:
    /// A transfer that brings no byte for this long, in game time, is given up.
    static constexpr float zeroActivityTimeoutDuration = 30;
    /// How long the system's cache is waited for, in real time, before the app gives up.
    static constexpr double cacheTimeoutSeconds = 10;

    static inline Ref<AssetBundleLoader> instance;
    /// The progress from 0 to 1, and the speed in kilobits a second.
    static inline Event<float, float, Language> On_DownloadLanguageProgressUpdate;
    static inline Event<Language> On_DownloadComplete;

    /// Closes the open pack. Nothing more happens while a download is under way.
    void DownloadBundle(Language language);
    void CancelCurrentDownload();
    /// Asks the system to clear the bundles that it keeps, and then calls back. That it refuses
    /// while they are in use is only logged.
    static void ClearCache(const std::function<void()>& callback);
    bool IsDownloading() const { return downloadRoutine_.isRunning(); }

private:
    void OnCreate() override { instance = this; }

    static Routine Download(Language language);

    RoutineHandle downloadRoutine_;
};
