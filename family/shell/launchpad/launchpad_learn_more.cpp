/*
 * Builds and fills the drawer that describes one app, along with its pair of launch buttons and
 * its row of screenshots. AddTo creates the widgets and keeps references to them, so it has to
 * come before the other calls. SetAppInfo then writes the texts and drops the previous app's
 * screenshots, and LazyLoadImages adds the new ones, each of which loads by itself. Text and
 * picture changes both end in a request to one ForceUpdateRectTransforms, which settles the layout
 * in its next late update.
 */
#include "family/shell/launchpad/launchpad_learn_more.h"

#include "family/accounts/backend/backend_settings.h"
#include "family/shell/family_manager.h"
#include "family/shell/layout/layout_aids.h"
#include "family/shell/localization/localize_text.h"
#include "family/shell/services/optional_service.h"
#include "platform/render/texture.h"
#include "platform/ui/layout/layout_element.h"

namespace {

constexpr float panelWidth = 700;
/// However little it says, the drawer is long enough to be scrolled shut.
constexpr float leastPanelHeight = 960;
constexpr float iconSize = 140;
constexpr Vec2 launchSize{360, 96};
constexpr Vec2 signSize{64, 64};
constexpr float signMargin = 36;
constexpr float closeSize = 84;
constexpr float bodySize = 34;
// Shared by the strip and the pictures in it, so that a picture fills the strip from top to
// bottom.
constexpr float screenshotHeight = 300;
constexpr float downloadSeconds = 10;

}  // namespace

LaunchButtons::LaunchButtons(const UiParent& parent, const Place& place)
    : playButton(Localized(AddTextButton(parent, "Play", place,
                                         {.color = Theme::sunny, .textSize = Theme::titleSize}),
                           "launchpad_menu_play")),
      downloadButton(Localized(AddTextButton(parent, "Download", place,
                                             {.color = Theme::coral, .textSize = Theme::titleSize}),
                               "launchpad_menu_download")) {
    // For the child, who cannot read the caption.
    AddImage(playButton, "Icon", Place::Left(signSize, signMargin),
             {.sprite = "ui/icons/play", .color = Theme::ink});
    // Both buttons stand in the same place, so one has to be hidden before they are first seen.
    Show(true);
}

// Needs a pair that was built with a parent, as a default one holds no buttons.
void LaunchButtons::Show(bool installed) const {
    playButton->sceneObject()->SetActive(installed);
    downloadButton->sceneObject()->SetActive(!installed);
}

// The id is tried as a built-in sprite first, and then as the tail of an address under
// cdnEndpoint. It is taken by value because the coroutine still reads it after the wait, when the
// caller's string may be gone.
Task<> LaunchpadScreenshot::Load(std::string id) {
    if (const Sprite builtIn = Sprite::Find(id)) co_return SetImage(builtIn);

    const std::string& cdn = ZevrinFamilyManager::Instance->BackendSettings->cdnEndpoint;
    const HttpResponse response = co_await OptionalService::Send(
        {.url = cdn.empty() ? "" : cdn + id, .timeoutSeconds = downloadSeconds}, destroyToken());
    // ClearScreenshots may have destroyed the object during the download, and SetImage would then
    // reach for its image.
    if (!isAlive()) co_return;
    const auto texture = Texture::Decode(response.body);
    if (!texture) throw FormatError("The screenshot " + id + " is no picture");
    SetImage(Sprite::FromTexture(texture));
}

// Fixes the height and derives the width from the picture's proportions: one of 600 by 1200
// becomes 300 * 600 / 1200 = 150 wide. The object is shown before onImageLoaded runs, so that the
// layout pass requested there counts the new picture.
void LaunchpadScreenshot::SetImage(const Sprite& sprite) {
    Get<Image>()->SetSprite(sprite);
    const float width = screenshotHeight * sprite.size().x / sprite.size().y;
    SetPlace(sceneObject(), Place::Sized(width, screenshotHeight));
    sceneObject()->SetActive(true);
    if (onImageLoaded) onImageLoaded();
}

Ref<LaunchpadLearnMore> LaunchpadLearnMore::AddTo(const UiParent& parent) {
    const auto panel = AddColumnPanel(parent, "Drawer", Place::Sized(panelWidth, 0));
    panel->sceneObject()->GetOrAdd<LayoutElement>()->SetMinHeight(leastPanelHeight);
    panel->SetAlignment(Anchors::top);
    const auto drawer = panel->sceneObject()->Add<LaunchpadLearnMore>();
    // It sits on the panel itself because it rebuilds the children of its own object.
    drawer->forceUpdateRectTransforms_ = panel->sceneObject()->Add<ForceUpdateRectTransforms>();

    const auto header = AddRow(panel, "Header", Place::Wide(), {.spacing = 24});
    drawer->appIcon_ =
        AddImage(header, "Icon", Place::Sized(iconSize, iconSize), {.preservesAspect = true});
    const auto names = AddColumn(header, "Names", Place::Wide());
    drawer->title_ = AddLabel(names, "Title", Place::Wide(),
                              {.size = Theme::titleSize, .bold = true, .alignment = Anchors::left});
    drawer->age_ =
        AddLabel(names, "Age", Place::Wide(),
                 {.size = bodySize, .color = Theme::softInk, .alignment = Anchors::left});
    BindButtonAnimation(AddRoundButton(header, "CloseDrawer", Place::Sized(closeSize, closeSize),
                                       {.icon = "ui/icons/down", .color = Theme::sand}))
        ->onClick.Subscribe(drawer, [drawer] {
            // Destroying the screenshots also ends downloads that are still running, and it
            // happens before the listeners hear of the closing.
            drawer->ClearScreenshots();
            drawer->onClose.Raise();
        });

    drawer->launchButtons = LaunchButtons(panel, Place::Sized(launchSize.x, launchSize.y));
    drawer->body_ = AddLabel(panel, "Body", Place::Wide(), {.size = bodySize});
    drawer->screenshots_ = AddScrollList(panel, "Screenshots", Place::Wide(screenshotHeight),
                                         {.horizontal = true, .spacing = 16, .padding = {}});

    const auto quote = AddColumn(panel, "Quote", Place::Wide());
    drawer->quote_ = quote->sceneObject();
    drawer->quoteBody_ = AddLabel(quote, "Text", Place::Wide(),
                                  {.size = bodySize, .color = Theme::teal, .bold = true});
    drawer->quoteAuthor_ = AddLabel(quote, "Author", Place::Wide(), {.color = Theme::softInk});
    return drawer;
}

// Text keys are put together from the app's id: for an id "abc" the title is looked up as
// "launchpad_menu_abc_app_name". The pictures are left to LazyLoadImages.
void LaunchpadLearnMore::SetAppInfo(const LaunchpadAppItem& app, bool installed) {
    const std::string key = "launchpad_menu_" + app.iOSBundleId + "_app_";
    launchButtons.Show(installed);
    appIcon_->SetSprite(app.appIcon);
    title_->SetText(FamilyText(key + "name").text());
    body_->SetText(FamilyText(key + "description").text());
    age_->SetText(
        StringTables::Find(familyTable, "launchpad_menu_age", {app.ageSpan}).value_or(""));

    const auto author = StringTables::Find(familyTable, key + "quote_author");
    const auto words = StringTables::Find(familyTable, key + "quote_text");
    // A quote needs both its words and its author; with either missing the whole block is hidden.
    // The labels are still written, so nothing of the previous app stays in them.
    quote_->SetActive(author && words);
    quoteAuthor_->SetText(author.value_or(""));
    quoteBody_->SetText(words.value_or(""));

    ClearScreenshots();
    screenshots_->sceneObject()->SetActive(!app.screenshotIds.empty());
    forceUpdateRectTransforms_->ForceUpdateOnNextLateUpdate();
}

// Call it after SetAppInfo for the same app. It only appends, so a second call without a clearing
// in between would show each picture twice.
void LaunchpadLearnMore::LazyLoadImages(const LaunchpadAppItem& app) {
    for (const std::string& id : app.screenshotIds) {
        const auto object = AddImage(screenshots_->content, "Screenshot", {})->sceneObject();
        // SetImage shows it again. If the download fails it stays hidden, and takes part in
        // nothing until ClearScreenshots removes it.
        object->SetActive(false);
        const auto screenshot = object->Add<LaunchpadScreenshot>();
        // Set before Load starts, since a built-in picture is put in without any download to wait
        // for.
        screenshot->onImageLoaded = [refresh = forceUpdateRectTransforms_] {
            if (refresh) refresh->ForceUpdateOnNextLateUpdate();
        };
        screenshot->Load(id).Forget();
    }
}

void LaunchpadLearnMore::ClearScreenshots() {
    for (const auto& screenshot : screenshots_->content->sceneObject()->children())
        screenshot->Destroy();
}
