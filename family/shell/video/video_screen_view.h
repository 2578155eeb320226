#pragma once

#include <string>

#include "platform/ui/widgets/widgets.h"
#include "services/views/view.h"

class AspectFitter;
class SubtitleDisplayer;
class VideoPlayer;

/// Shows a player's pictures on the image of its object, at their own shape, fading in as they
/// begin.
class CanvasVideoPlayer final : public Behaviour {
public:
    static constexpr float fadeSeconds = 0.3f;

    Ref<VideoPlayer> videoPlayer;
    Event<> onFadeInStart;

    /// In pixels.
    void SetSize(int width, int height);

private:
    void OnCreate() override;
    void FadeIn();
};

/// Notices the gesture that lets a grown-up skip a video: four fingers at once, twice.
class VideoSkipCheatDetector final : public Behaviour {
public:
    static constexpr int simultaneousTouches = 4;
    static constexpr int eventThreshold = 2;

    Ref<VideoPlayer> videoPlayer;
    Event<> onVideoSkipCheatTriggered;

private:
    void OnUpdate() override;

    int repetitions_ = 0;
};

/// A video that fills the screen, with its subtitles and a skip button that is hidden at first.
class VideoScreenView final : public orvo::ViewSystem::View {
public:
    /// Makes the object a canvas with the view on it.
    static Ref<VideoScreenView> Build(const Ref<SceneObject>& root);

    /// It has ended, or was skipped.
    Event<> onVideoComplete;
    Event<const std::string&> onVideoError;

    Ref<VideoPlayer> videoPlayer;
    Ref<CanvasVideoPlayer> canvasVideoPlayer;
    Ref<SubtitleDisplayer> subtitleDisplayer;
    /// Optional, for a view without a controller: a built-in clip's resource path.
    std::string clipToPlayOnStart;

    void DestroyVideoPlayer();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Skip();
    void Finish();

    Ref<Button> skipButton_;
};
