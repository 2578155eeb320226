#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/event.h"
#include "platform/device/device_facts.h"

/// The device and its system, as far as the app cares. A headless run reaches nothing outside the
/// process: it opens no browser, and knows no other app.
class Device {
public:
    /// A link has come for the running app. The one it was started with is `launchUrl`.
    static inline Event<const std::string&> onDeepLink;
    /// The app has asked for a URL to be opened. A test can play the browser from here.
    static inline Event<const std::string&> onUrlOpened;

    static const AppFacts& app() { return EditApp(); }
    static const DeviceFacts& facts() { return EditFacts(); }
    /// For the platform and for tests, which may change them before the app starts.
    static AppFacts& EditApp();
    static DeviceFacts& EditFacts();

    static SystemLanguage language();
    /// Of the disk that holds the app's folders; zeros if it cannot be told.
    static StorageSpace Space();
    /// Random, and the same until the app's folders are deleted.
    static std::string InstallId();

    /// Where the user's data and settings for this app belong. Neither need exist.
    static std::filesystem::path UserDataFolder();
    static std::filesystem::path UserConfigFolder();

    /// Hands a URL to the browser, or the app that takes its scheme. It logs a warning and gives
    /// false if that cannot be started, or if this is no URL or one of a local file.
    static bool OpenUrl(const std::string& url);
    /// Those of this run, kept only when it is headless.
    static const std::vector<std::string>& openedUrls();
    /// The link that the app was started with, or else empty.
    static const std::string& launchUrl();
    /// By identifier. True for this app.
    static bool IsAppInstalled(std::string_view identifier);

    /// Whether the screen is kept from dimming.
    static bool keepsAwake();
    static void SetKeepsAwake(bool awake);
    /// Steps back as if the user had gone to the home screen; the app is then paused.
    static void MoveToBackground();
    /// For a start that cannot go on: says why in a window as well as on the terminal, for whoever
    /// started it from a menu. It may come before Start, and does nothing when headless.
    static void TellStartFailure(bool headless, const std::string& title,
                                 const std::string& message);

    /// What a crash report should say about this run. Nothing here sends one.
    static const std::map<std::string, std::string>& crashMetadata();
    static void SetCrashMetadata(const std::string& key, const std::string& value);

    /// Readies the system's online services. Linux has none, so it completes at once.
    static Task<> StartRemoteServices();

    /// For the runtime.
    static void Start(bool headless, const std::string& launchUrl);
};
