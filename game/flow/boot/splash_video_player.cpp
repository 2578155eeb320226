/*
 * Plays a splash clip over a camera whose background fades from black to the clip's own colour.
 * The player's events drive it from there: the start fades in the first picture, and the end or an
 * error sets the shared flag that marks the splash as shown. Whatever goes wrong has to set that
 * flag too, or those who wait for the splash would wait for good.
 */
#include "game/flow/boot/splash_video_player.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/tween/tween.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/widgets/elements.h"
#include "platform/video/video_player.h"

namespace {
/// The clip's own background.
constexpr Color orange = Color::Rgb(0xEC6D00);
constexpr float clipAspect = 16.f / 9;
}  // namespace

void SplashVideoPlayer::OnStart() {
    // Once the splash has been shown, nothing is subscribed or played.
    if (HasFinished()) return;
    videoPlayer->onStarted.Subscribe(this, &SplashVideoPlayer::FadeInFirstPicture);
    // The flag belongs to the class, not to this object, so the handler needs to capture nothing.
    videoPlayer->onEnded.Subscribe(this, [] { *splashVideoShown_ = true; });
    videoPlayer->onError.Subscribe(this, &SplashVideoPlayer::Skip);
    StartRoutine(PlaySplashVideo());
}

Routine SplashVideoPlayer::PlaySplashVideo() {
    co_await Tween::Between(this, Color::black, orange, 0.5f, [this](Color color) {
        backgroundCamera->backgroundColor = color;
    }).SetEase(Ease::InOutQuad);
    co_await RealSeconds(0.3f);

    const std::string clip = Random::Pick(clips);
    if (const auto file = Resources::FindFile(clip)) {
        videoPlayer->url = file->string();
        videoPlayer->Play();
    } else {
        // A missing file raises no player event, as Play is never called, so it is skipped by
        // hand.
        Skip(clip + " is missing");
    }
}

// Holds the clip at speed 0 while its first picture fades in for a second, then lets it run. With
// the 0.5 and 0.3 seconds before, movement starts after 1.8 seconds at the earliest.
void SplashVideoPlayer::FadeInFirstPicture() {
    videoPlayer->SetSpeed(0);
    picture->SetTexture(videoPlayer->targetTexture);
    Tween::Fade(picture, 1, 1).SetTarget(this).OnComplete([this] { videoPlayer->SetSpeed(1); });
}

void SplashVideoPlayer::Skip(const std::string& reason) {
    Log::Warning("The splash clip is skipped: {}", reason);
    *splashVideoShown_ = true;
}

Ref<SplashVideoPlayer> BuildSplashVideoPlayer() {
    const auto root = SceneObject::Create("Splash");
    root->tag = Camera::mainTag;
    const auto player = root->Add<SplashVideoPlayer>();
    player->backgroundCamera = root->Add<Camera>();
    player->backgroundCamera->backgroundColor = Color::black;
    player->videoPlayer = root->Add<VideoPlayer>();
    player->clips = {"Videos/Splash"};
    // Fully transparent until the clip starts, since without a texture it would show as a white
    // sheet.
    player->picture = AddImage(CreateCanvas("Splash Canvas"), "Clip", Place::Fill(),
                               {.color = Color::white.WithAlpha(0)});
    player->picture->sceneObject()->Add<AspectFitter>(clipAspect, AspectFitter::Mode::CoverParent);
    return player;
}
