/*
 * Builds the download screen: a meadow with a troll and a balloon, and a panel that shows the
 * progress. A report from AssetBundleLoader reaches the view in the panel, which sets the texts
 * and the slider. The slider's change then moves the balloon, so the balloon does not listen to
 * the loader itself.
 */
#include "game/flow/download/download_scene.h"

#include "game/content/download/asset_bundle_loader.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/flow/content_managers.h"
#include "game/flow/download/downloader_ui.h"
#include "game/foundation/language.h"
#include "game/foundation/scene_furniture.h"
#include "game/foundation/ui/meadow.h"
#include "platform/core/enum_names.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/widgets.h"

namespace {

/// Over whatever the boot scene shows, and under its curtain and the alerts.
constexpr int canvasOrder = 500;
/// Where the balloon is at the start and at the end, from the middle of the screen's bottom.
constexpr Vec2 balloonFrom{-350, 555};
constexpr Vec2 balloonTo{90, 430};
constexpr float balloonGlideSeconds = 0.6f;

/// Shows how the loader is getting on.
class AssetBundleDownloaderUI final : public DownloaderUI {
    void Subscribe() override {
        AssetBundleLoader::On_DownloadLanguageProgressUpdate.Subscribe(
            this, &AssetBundleDownloaderUI::On_DownloadProgressUpdate);
    }
    void Unsubscribe() override {
        AssetBundleLoader::On_DownloadLanguageProgressUpdate.Unsubscribe(this);
    }
    void On_DownloadProgressUpdate(float progress, float speed, Language language) override {
        // A value that is no enumerator would give no usable translation key, so it is shown with
        // the text for US_English.
        const Language named = IsEnumerator(language) ? language : Language::US_English;
        descriptionText->SetText(
            LocalizationManager::GetTranslation("Download.Description." + EnumName(named)));
        DownloaderUI::On_DownloadProgressUpdate(progress, speed, language);
    }
};

/// Gives the balloon.
Ref<UiRect> AddPicture(const Ref<Canvas>& canvas) {
    const auto at = [](Vec2 size, Vec2 middle) { return Place::At(Anchors::bottom, size, middle); };
    AddMeadow(canvas);
    AddWavingTroll(canvas, at({392, 343}, {330, 385}));

    const auto balloon = AddRect(canvas, "Balloon", at({190, 270}, balloonFrom));
    // The sway works on the picture inside, while the glide moves the rect around it, so the two
    // motions do not fight over one object.
    Sway(AddImage(balloon, "Picture", Place::Fill().Pivoted({0.5f, 0.7f}),
                  {.sprite = "download/balloon"}),
         4, 1.8f);
    return balloon;
}

Ref<Slider> AddProgressView(const Ref<Canvas>& canvas) {
    const auto panel = AddPanel(canvas, "Download", Place::Bottom({860, 170}, 28));
    const auto view = panel->sceneObject()->Add<AssetBundleDownloaderUI>();
    const auto container = AddRect(panel, "Progress", Place::Fill(Margins::Sides(44, 24)));
    view->container = container->sceneObject();
    view->descriptionText = AddLabel(container, "Description", Place::TopStrip(52), {.bold = true});
    view->slider =
        AddProgressBar(container, "Bar", Place::BottomStrip(44, {.right = 170, .bottom = 8}));
    view->speedText =
        AddLabel(container, "Speed", Place::BottomRight({156, 44}, {0, 8}),
                 {.size = 26, .color = Theme::softInk, .alignment = Anchors::right, .wrap = false});
    view->waitingText = AddLabel(panel, "Waiting", Place::Fill(Margins::All(32)));
    // The waiting text hangs on the panel and not in the container, so it shows while the
    // container is hidden until the first report.
    view->container->SetActive(false);
    return view->slider;
}

}  // namespace

void BuildDownloadScene() {
    // With narration on, a scene without a child would leave for the boot scene. The bundle
    // manager is therefore added by itself, without ForceLoadBundle.
    const auto managers = AddContentManagers({.narration = false, .ambience = false});
    managers->Add<AssetBundleManager>();
    managers->Add<AssetBundleLoader>();
    BuildAlertPanel();

    const auto canvas = CreateCanvas("Download Screen", {.sortingOrder = canvasOrder});
    const auto balloon = AddPicture(canvas);
    AddProgressView(canvas)->onValueChanged.Subscribe(balloon, [balloon](float progress) {
        // Ends the last glide, so that the new one starts from wherever the balloon is. At
        // progress 0.5 it heads for (-130, 492.5), halfway between the two places.
        Tween::KillAll(balloon);
        Tween::AnchoredMove(balloon, Math::Lerp(balloonFrom, balloonTo, progress),
                            balloonGlideSeconds);
    });
}
