#pragma once

#include <string>
#include <vector>

#include "platform/core/static.h"
#include "platform/scene/behaviour.h"

class Camera;
class Image;
class VideoPlayer;

/// Plays a splash clip, once in a run. A clip that cannot be played counts as finished.
class SplashVideoPlayer final : public Behaviour {
public:
    Ref<Camera> backgroundCamera;
    Ref<VideoPlayer> videoPlayer;
    Ref<Image> picture;
    /// Resource paths, of which one is drawn.
    std::vector<std::string> clips;

    static bool HasFinished() { return *splashVideoShown_; }

private:
    void OnStart() override;
    Routine PlaySplashVideo();
    void FadeInFirstPicture();
    void Skip(const std::string& reason);

    static inline Static<bool> splashVideoShown_;
};

/// The player, with its camera and its canvas.
Ref<SplashVideoPlayer> BuildSplashVideoPlayer();
