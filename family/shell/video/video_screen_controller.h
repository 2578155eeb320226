#pragma once

#include <string>

#include "family/shell/navigation/screen_controller.h"
#include "family/shell/video/video_screen_view.h"
#include "family/shell/video/video_settings.h"

/// Plays the cut of a video that suits the screen and the language, keeping the device awake. It
/// completes when the video ends or is skipped, and can be launched once.
class VideoScreenViewController final : public ScreenControllerOf<VideoScreenView> {
public:
    static constexpr const char* templatePath = "Screens/Video";
    /// With the built-in clip and its subtitles.
    static void Build(Ref<SceneObject> root);

    VideoSettings productVideoSettings;

    void Complete(Completion status = nullptr) override;

private:
    void OnLaunch(const LaunchData& data) override;
    void OnDestroy() override { SetKeepsAwake(false); }

    void LoadSubtitles();
    void Play();
    void OnVideoError(const std::string& message);
    void SetKeepsAwake(bool awake);

    VideoSetting settingForCurrentScreen_;
    bool keepsAwake_ = false;
};
