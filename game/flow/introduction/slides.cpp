/*
 * Builds the introduction's scene in code and gives the slides their behaviour. The five slides
 * share one canvas and start switched off; Introduction switches them on, and their OnEnable
 * methods then do the work, such as filling in texts, making the save or fading in. Buttons and
 * slides report back to Introduction, which decides what comes next. The build order matters,
 * because a slide's fields have to be filled before it is first enabled.
 */
#include "game/flow/introduction/slides.h"

#include "family/shell/layout/layout_aids.h"
#include "game/content/download/asset_bundle_downloader.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/localization/localized_text.h"
#include "game/flow/boot/animated_logo.h"
#include "game/flow/content_managers.h"
#include "game/flow/introduction/introduction.h"
#include "game/flow/introduction/language_input.h"
#include "game/foundation/scene_furniture.h"
#include "game/foundation/scenes/loading_animation.h"
#include "game/foundation/ui/meadow.h"
#include "platform/core/enum_names.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/widgets.h"

using Tumo::Introduction::Introduction;

namespace {

constexpr const char* readyKey = "Introduction.Ready.Title";

/// A disc that glows to be pressed.
Ref<Button> AddGoButton(const UiParent& parent, std::string name, float size, Sprite icon) {
    // The glow is twice the button's size, 240 for a button of 120. It is not pickable, so only
    // the disc itself takes the touch.
    const auto glow = AddImage(parent, "Glow", Place::Center(Vec2(size * 2)),
                               {.sprite = "basic/shapes/glow", .pickable = false});
    const auto pulse = glow->sceneObject()->Add<PulsateImageAlpha>();
    pulse->min = 0.2f;
    pulse->max = 1;
    return BindButtonAnimation(AddRoundButton(parent, std::move(name), Place::Center(Vec2(size)),
                                              {.icon = std::move(icon), .color = Theme::coral}));
}

void BuildLanguageSlide(const Ref<CanvasGroup>& slide, const Ref<Introduction>& introduction) {
    const auto input = slide->sceneObject()->Add<LanguageInput>();
    // Passes handBack along unchanged, so that Introduction can free the input's controls if the
    // language must be confirmed again.
    input->onComplete = [introduction](Language language, std::function<void()> handBack) {
        introduction->ChooseLanguage(language, std::move(handBack));
    };
    const auto panel = AddColumnPanel(slide, "Panel", Place::Center({0, 0}, {0, 78}));
    // Left empty here, because LanguageInput::OnEnable sets the text in the current language.
    input->title = AddTitle(panel, "Headline", Place::Sized(560, 64), "");
    input->languageParent = AddColumn(panel, "Languages", {})->sceneObject();

    // Button and caption share this group, so its alpha reveals them together and its interactable
    // flag governs them both.
    input->confirmButton = AddGroup(slide, "Onward", Place::Center({}, {0, -268}));
    AddGoButton(input->confirmButton, "Confirm", 132, "ui/icons/forward")
        ->onClick.Subscribe(input, &LanguageInput::OnConfirm);
    input->startDownloadText =
        AddLabel(input->confirmButton, "Caption", Place::Center({300, 60}, {236, 0}),
                 {.size = 40, .bold = true, .alignment = Anchors::left});
}

// Used for the download slide and the waiting slide. Each gets its own view and bar, and listens
// for progress only while it is enabled.
void BuildProgressSlide(const Ref<CanvasGroup>& slide) {
    const auto view = slide->sceneObject()->Add<AssetBundleSlide>();
    AddWavingTroll(slide, Place::Center({392, 343}, {0, 90}));
    const auto panel = AddPanel(slide, "Panel", Place::Center({820, 170}, {0, -160}));
    view->description =
        AddLabel(panel, "Description", Place::TopStrip(52, {40, 24, 40, 0}), {.bold = true});
    view->progressBar = AddProgressBar(panel, "Bar", Place::BottomStrip(44, {44, 0, 44, 32}));
}

void BuildReadySlide(const Ref<CanvasGroup>& slide) {
    const auto ready = slide->sceneObject()->Add<ReadySlide>();
    AddCurtainPaper(slide);
    // Background and content are separate groups because PlayGame fades them at different speeds.
    ready->background = AddGroup(slide, "Background");
    AddMeadow(ready->background);
    ready->ui = AddGroup(slide, "Content");
    AddAnimatedLogo(ready->ui, Place::Center({}, {0, 190}));
    AddWavingTroll(ready->ui, Place::At(Anchors::bottom, {440, 385}, {-400, 220}),
                   "troll/parts/face-cheering");
    ready->headline = AddLocalizedLabel(ready->ui, "Headline", Place::Center({560, 80}, {0, 26}),
                                        readyKey, {.size = Theme::titleSize, .bold = true});
    ready->playButton = AddGroup(ready->ui, "Start", Place::Center({}, {0, -160}));
    AddGoButton(ready->playButton, "Play", 220, "ui/icons/play")
        ->onClick.Subscribe(ready, &ReadySlide::PlayGame);
}

}  // namespace

void AssetBundleSlide::OnEnable() {
    // The language's enumerator name completes the key, so each language needs its own entry under
    // "Download.Description.".
    description->SetText(LocalizationManager::GetTranslation(
        "Download.Description." + EnumName(Introduction::instance()->language())));
    AssetBundleDownloader::instance->On_DownloadProgressChanged.Subscribe(progressBar,
                                                                          &Slider::SetValue);
}

void AssetBundleSlide::OnDisable() {
    // The downloader may already be gone when the scene is taken down, and then there is nothing
    // to unsubscribe from.
    if (const auto downloader = AssetBundleDownloader::instance)
        downloader->On_DownloadProgressChanged.Unsubscribe(progressBar);
}

void CreateSaveGameSlide::OnEnable() {
    // Can lead to the next slide while Introduction::Transition is still switching this one on,
    // which is why that method enables the slide as its last step. When the child steps back to
    // this slide, the save exists already and Introduction goes straight on.
    Introduction::instance()->CreateSaveGame();
}

void ReadySlide::OnEnable() {
    // The tweens are registered under this slide instead of the group they fade, so that one
    // KillAll(this) stops all four.
    const auto fadeIn = [this](const auto& target, float seconds, float delay) {
        Tween::Fade(target, 1, seconds)
            .From(0.f)
            .SetDelay(delay)
            .SetEase(Ease::InOutSine)
            .SetTarget(this);
    };
    Tween::KillAll(this);
    // PlayGame turns the button off, so it has to be turned on again for a later visit.
    playButton->interactable = true;
    fadeIn(background, 1, 0);
    fadeIn(ui, 1, 0);
    // The headline fades in from second 1 to 1.5 and the button from 1 to 2.5, after the content
    // group around them has appeared.
    fadeIn(headline, 0.5f, 1);
    fadeIn(playButton, 1.5f, 1);
    SayIntroductionText(readyKey, Introduction::instance()->language());
}

void ReadySlide::PlayGame() {
    // A second press would start the fades anew and activate the scene twice.
    playButton->interactable = false;
    // The button works before it has fully appeared, so fade-ins may still be running and would
    // pull against the fades below.
    Tween::KillAll(this);
    Tween::Fade(ui, 0, 0.3f);
    Tween::Scale(background->sceneObject(), 1.5f, 1).SetEase(Ease::InSine);
    // The content is gone after 0.3 seconds, while the background takes a full second and triggers
    // the change of scene when it ends.
    Tween::Fade(background, 0, 1).SetEase(Ease::Linear).OnComplete([] {
        Introduction::instance()->ActivateScene();
    });
}

void BuildIntroductionScene() {
    const auto managers = AddContentManagers({.narration = false, .ambience = false});
    BuildCurtain();
    BuildAlertPanel();
    // Introduction::OnStart shows slides.language, so the slides have to be assigned before it
    // runs.
    const auto introduction = SceneObject::Create("Introduction")->Add<Introduction>();
    introduction->assetBundleDownloader = managers->Add<AssetBundleDownloader>();

    const auto canvas = CreateCanvas("Slides");
    AddMeadow(canvas);
    const auto addSlide = [&](const char* name) {
        const auto slide = AddGroup(canvas, name);
        // Switched off before any behaviour is added, so that no OnEnable runs on a half-built
        // slide.
        slide->sceneObject()->SetActive(false);
        return slide;
    };
    auto& slides = introduction->slides;
    // The order must match the members of Slides. A braced list is evaluated from left to right,
    // so the groups are also created on the canvas in this order.
    slides = {addSlide("Language Slide"), addSlide("Download Slide"), addSlide("Save Slide"),
              addSlide("Waiting Slide"), addSlide("Ready Slide")};

    BuildLanguageSlide(slides.language, introduction);
    BuildProgressSlide(slides.download);
    // Lets the child make the save while the pack is still loading. If it has not arrived by then,
    // Continue shows the waiting slide.
    AddGoButton(AddRect(slides.download, "Onward", Place::Center({}, {510, -160})), "Next", 120,
                "ui/icons/forward")
        ->onClick.Subscribe(
            introduction, [introduction] { introduction->Next(introduction->slides.createSave); });
    slides.createSave->sceneObject()->Add<CreateSaveGameSlide>();
    BuildLoadingAnimation(AddRect(slides.createSave, "Stars", Place::Center({}))->sceneObject());
    // Has no onward button: the finished download leads on from here.
    BuildProgressSlide(slides.waiting);
    BuildReadySlide(slides.ready);
}
