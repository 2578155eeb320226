/*
 * Takes a video from launch to its end. OnLaunch picks the cut nearest to the screen's ratio, and
 * LoadSubtitles runs once there is a connection or the popup calls back, then leads to Play. The
 * view's events lead back to Complete or Error. The device is kept awake from Play until the
 * screen completes, fails or is destroyed.
 */
#include "family/shell/video/video_screen_controller.h"

#include "family/accounts/backend/family_service.h"
#include "family/shell/family_manager.h"
#include "family/shell/navigation/internet_gate.h"
#include "family/shell/video/subtitle_displayer.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "platform/scene/resources.h"
#include "platform/video/video_player.h"

void VideoScreenViewController::Build(Ref<SceneObject> root) {
    const auto controller = root->Add<VideoScreenViewController>();
    const auto view = VideoScreenView::Build(root->AddChild("View"));
    view->invisibleOnStart = true;
    view->subtitleDisplayer->LoadFromResoucesPath("Subtitles/Splash");
    controller->screen = view;
    controller->productVideoSettings = {.useEmbeddedVideo = true,
                                        .settings = {{.name = "16:9",
                                                      .embeddedVideoPath = "Videos/Splash.mp4",
                                                      .width = 1600,
                                                      .height = 900}}};
}

void VideoScreenViewController::OnLaunch(const LaunchData&) {
    settingForCurrentScreen_ = productVideoSettings.GetClosestVideoSettingToRatio(Screen::aspect());
    view()->canvasVideoPlayer->SetSize(settingForCurrentScreen_.width,
                                       settingForCurrentScreen_.height);
    // Subscribed before anything can play, since Play may be reached within this very call.
    view()->onVideoComplete.Subscribe(this, [this] { Complete(); });
    view()->onVideoError.Subscribe(this, &VideoScreenViewController::OnVideoError);

    if (manager()->IsInternetReachable()) return LoadSubtitles();
    manager()
        ->InternetGate->ShowNoConnectionPopup([this] { LoadSubtitles(); }, /*cancelable=*/false)
        .EndWith(this);
}

void VideoScreenViewController::LoadSubtitles() {
    const std::string language = LocalizationUtility::GetApplicationLanguageCode();
    const std::string& playlist = productVideoSettings.httpLiveStreamingLink;
    // English, or a video without a playlist, plays straight away with whatever subtitles the
    // displayer already holds, such as those that Build loaded.
    if (language == "en" || playlist.empty()) return Play();
    manager()
        ->Service->LoadSubtitles(playlist, language)
        .Subscribe(
            this,
            [this](const std::string& subtitles) {
                view()->subtitleDisplayer->LoadFromString(subtitles);
                Play();
            },
            [this](const std::exception_ptr& error) {
                // Subtitles are optional: a failed download is logged and the video plays all the
                // same.
                Log::Error(Errors::Describe(error));
                Play();
            });
}

void VideoScreenViewController::Play() {
    const VideoSetting& cut = settingForCurrentScreen_;
    std::string address;
    if (!productVideoSettings.useEmbeddedVideo) {
        address = cut.GetURLForLanguageCode(LocalizationUtility::GetApplicationLanguageCode());
    } else if (!cut.embeddedVideoPath.empty()) {
        address = Resources::assetFolder() / "resources" / cut.embeddedVideoPath;
    }
    // With nothing to play, the screen completes instead of waiting for an end that would never
    // come.
    if (address.empty()) return Complete();

    view()->videoPlayer->url = address;
    SetKeepsAwake(true);
    view()->videoPlayer->Play();
}

void VideoScreenViewController::Complete(Completion status) {
    SetKeepsAwake(false);
    // Whoever gets the answer may destroy the screen.
    const auto shown = view();
    ScreenController::Complete(std::move(status));
    // The reference is tested again because completing may have destroyed the view.
    if (shown) shown->DestroyVideoPlayer();
}

void VideoScreenViewController::OnVideoError(const std::string& message) {
    // Trouble with streaming is not taken as a failure: the screen stays open and the device
    // awake.
    if (message.starts_with("Player having difficulty streaming video")) return;
    SetKeepsAwake(false);
    Error(std::make_exception_ptr(::Error("video player error:" + message)));
}

void VideoScreenViewController::SetKeepsAwake(bool awake) {
    // The exchange yields the former state, so the device is told only of changes. Repeated calls,
    // as from Complete and then OnDestroy, do nothing more.
    if (std::exchange(keepsAwake_, awake) != awake) Device::SetKeepsAwake(awake);
}
