/*
 * Builds and runs the video's screen: a picture over black, subtitles and a skip button. The
 * picture is transparent until the player reports its start, then takes the player's texture and
 * fades in. Updates pass the playing time to the subtitles. The video's end and a skip both go
 * through Finish, which raises onVideoComplete, while player errors are passed on through
 * onVideoError.
 */
#include "family/shell/video/video_screen_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "family/shell/family_manager.h"
#include "family/shell/layout/layout_aids.h"
#include "family/shell/video/subtitle_displayer.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/tween/tween.h"
#include "platform/ui/layout/fitters.h"
#include "platform/video/video_player.h"
#include "services/analytics/analytics.h"

namespace {

constexpr int sortingOrder = 100;
constexpr Vec2 skipMargin{24, 24};

void Report(const std::string& event, const AnalyticsProperties& properties) {
    // Without a family manager the event is dropped, so the view also works where none exists.
    if (const auto& family = ZevrinFamilyManager::Instance)
        family->Analytics->LogEvent(event, properties);
}

}  // namespace

void CanvasVideoPlayer::OnCreate() {
    Get<Image>()->SetAlpha(0);
    videoPlayer->onStarted.Subscribe(this, &CanvasVideoPlayer::FadeIn);
}

void CanvasVideoPlayer::SetSize(int width, int height) {
    // Without a size the player makes a texture of the video's own.
    videoPlayer->targetTexture = width > 0 && height > 0 ? Texture::Create(width, height) : nullptr;
}

void CanvasVideoPlayer::FadeIn() {
    // Read only now, because without a size from SetSize the texture is the player's own.
    const auto& texture = videoPlayer->targetTexture;
    Get<Image>()->SetTexture(texture);
    // The cast keeps the division from being done in integers: 1600 by 900 gives about 1.78 rather
    // than 1.
    Get<AspectFitter>()->SetRatio(static_cast<float>(texture->width()) / texture->height());
    onFadeInStart.Raise();
    Tween::Fade(Get<Image>(), 1, fadeSeconds).SetEase(Ease::Linear);
}

void VideoSkipCheatDetector::OnUpdate() {
    if (!videoPlayer || !videoPlayer->isPlaying()) return;
    const auto began = std::ranges::count(Input::fingers(), Finger::Phase::Began, &Finger::phase);
    // Counts only fingers that went down in this frame, so held ones add nothing. The increment is
    // reached only when enough of them did: with an eventThreshold of 3, the third such frame
    // triggers. Frames between do not reset the count.
    if (began < simultaneousTouches || ++repetitions_ < eventThreshold) return;
    // Disabled first, so the event is raised once.
    SetEnabled(false);
    onVideoSkipCheatTriggered.Raise();
}

Ref<VideoScreenView> VideoScreenView::Build(const Ref<SceneObject>& root) {
    MakeCanvas(root, {.sortingOrder = sortingOrder, .scaler = {.turnsWithScreen = true}});
    const auto view = root->Add<VideoScreenView>();
    view->videoPlayer = root->Add<VideoPlayer>();
    view->videoPlayer->onEnded.Subscribe(view, &VideoScreenView::Finish);
    view->videoPlayer->onError.Subscribe(
        view, [view](const std::string& message) { view->onVideoError.Raise(message); });

    AddImage(root, "Background", Place::Fill(), {.color = Color::black});
    const Ref<SceneObject> picture = AddImage(root, "Picture", Place::Fill())->sceneObject();
    picture->Add<AspectFitter>();
    view->canvasVideoPlayer = picture->Add<CanvasVideoPlayer>();
    view->canvasVideoPlayer->videoPlayer = view->videoPlayer;
    view->subtitleDisplayer = SubtitleDisplayer::AddTo(root);

    view->skipButton_ = BindButtonAnimation(
        AddRoundButton(root, "Skip", Place::TopRight(Vec2(Theme::childTarget), skipMargin),
                       {.icon = "ui/icons/forward"}));
    view->skipButton_->onClick.Subscribe(view, &VideoScreenView::Skip);
    const Ref<SceneObject> skip = view->skipButton_->sceneObject();
    // Outside the editor the button stays hidden until the detector fires. The detector sits on
    // the root, not on the button's inactive object.
    skip->SetActive(Device::app().isEditor);
    const auto detector = root->Add<VideoSkipCheatDetector>();
    detector->videoPlayer = view->videoPlayer;
    detector->onVideoSkipCheatTriggered.Subscribe(skip, [skip] { skip->SetActive(true); });
    return view;
}

void VideoScreenView::DestroyVideoPlayer() {
    if (!videoPlayer) return;
    videoPlayer->Stop();
    videoPlayer->DestroyComponent();
}

void VideoScreenView::OnStart() {
    View::OnStart();
    // An empty clip leaves the start to the owner, which sets the url and calls Play itself.
    if (clipToPlayOnStart.empty()) return;
    // A name that is not found among the files is used as it stands.
    videoPlayer->url = Resources::FindFile(clipToPlayOnStart).value_or(clipToPlayOnStart).string();
    videoPlayer->Play();
}

void VideoScreenView::OnUpdate() {
    if (videoPlayer && videoPlayer->isPlaying())
        subtitleDisplayer->UpdateForTime(videoPlayer->time());
}

void VideoScreenView::Skip() {
    if (!videoPlayer) return;
    videoPlayer->StepForward();
    Report("Video Skipped",
           {{"video_duration", fmt::format("{:.2f}", videoPlayer->length())},
            {"video_skipped_at_time", fmt::format("{:.2f}", videoPlayer->time())}});
    // A skipped video is therefore reported twice, as "Video Skipped" and as "View Video".
    Finish();
}

void VideoScreenView::Finish() {
    // The url is read before the event is raised, because a handler may destroy the player, as the
    // controller's Complete does.
    Report("View Video", {{"video_url", videoPlayer->url}});
    onVideoComplete.Raise();
}
