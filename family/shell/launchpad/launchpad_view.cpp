/*
 * Builds the launchpad page and moves its drawer in and out. The reel asks for the drawer, which
 * is filled at once, slid up by the Open routine and given its screenshots when it has arrived;
 * its close button or scrolling it back starts Close. Both routines share drawerAnim_, so starting
 * one stops the other, and both draw through ShowDrawer. Touches go to the home page or to the
 * drawer, and to neither while it slides.
 */
#include "family/shell/launchpad/launchpad_view.h"

#include "family/shell/apps/family_buttons.h"
#include "family/shell/launchpad/launchpad_app_reel.h"
#include "family/shell/layout/family_page.h"
#include "platform/core/time.h"

namespace {

/// An upright page, which stands in the middle of a wide screen.
constexpr Vec2 pageSize{720, 1080};
constexpr Vec2 launchSize{380, 116};
// On a page 1080 high the buttons' lower edge is 446 + 58 = 504 below the middle, which leaves 36
// to the page's bottom.
constexpr Vec2 launchOffset{0, -446};
constexpr Vec2 cornerSize{112, 112};
constexpr Vec2 cornerMargin{24, 24};

constexpr float drawerSeconds = 0.3f;
/// How much of the drawer shows before it has risen, and how far it rises.
constexpr float drawerPeek = 640;
constexpr float drawerRise = 200;
/// Scrolled back this near to its start, it closes.
constexpr float closingPosition = 0.85f;

// Eases in and out for t from 0 to 1: 0.25 gives 0.125 and 0.75 gives 0.875, and the two halves
// meet at 0.5.
float InOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

void AddBackdrop(const UiParent& parent) {
    AddImage(parent, "Sky", Place::Fill(), {.sprite = "forest/backdrop/sky"});
    for (const Vec2 anchor :
         {Vec2(0.1f, 0.68f), Vec2(0.88f, 0.8f), Vec2(0.2f, 0.22f), Vec2(0.86f, 0.34f)})
        AddImage(parent, "Cloud", Place::At(anchor, {}), {.sprite = "forest/backdrop/cloud"});
}

}  // namespace

Ref<LaunchpadView> LaunchpadView::Build(const Ref<SceneObject>& root) {
    MakeCanvas(root, {.scaler = {.referenceResolution = pageSize}});
    AddBackdrop(root);
    const Ref<SceneObject> page = AddRect(root, "Page")->sceneObject();
    const auto view = page->Add<LaunchpadView>();
    view->AddHome(page);
    view->AddDrawer(page);
    return view;
}

void LaunchpadView::AddHome(const UiParent& parent) {
    homeCanvasGroup_ = AddGroup(parent, "Home");
    const auto viewport = AddHitArea(homeCanvasGroup_, "Reel");
    appReel_ = viewport->sceneObject()->Add<LaunchpadAppReel>();
    appReel_->reel = AddRect(viewport, "Strip");
    appReel_->onLearnMore.Subscribe(this, &LaunchpadView::OpenLearnMoreDrawer);

    homeButtonGroup_ = AddGroup(homeCanvasGroup_, "HomeButtons");
    appReel_->buttonGroup =
        AddGroup(homeButtonGroup_, "LaunchButtons", Place::Center(launchSize, launchOffset));
    appReel_->buttonGroup->SetAlpha(0);
    Wire(launchButtons_ = LaunchButtons(appReel_->buttonGroup, Place::Fill()));

    const auto profile = homeButtonGroup_->sceneObject()->AddChild("Profile");
    ZevrinFamilySettingsButton::Build(profile);
    SetPlace(profile, Place::TopRight(cornerSize, cornerMargin));
    AddFamilyEmblem(homeButtonGroup_, Place::TopLeft(cornerSize, cornerMargin));
}

void LaunchpadView::AddDrawer(const UiParent& parent) {
    learnMoreMenu_ = AddGroup(parent, "LearnMoreMenu");
    AddDimmer(learnMoreMenu_, "Dimmer");
    verticalScrollRect_ = AddScrollList(learnMoreMenu_, "Scroll", Place::Fill());
    verticalScrollRect_->onValueChanged.Subscribe(this, &LaunchpadView::OnScrollRectMoved);
    gap_ = AddRect(verticalScrollRect_->content, "Gap", {})->sceneObject();
    learnMore_ = LaunchpadLearnMore::AddTo(verticalScrollRect_->content);
    learnMore_->onClose.Subscribe(this, &LaunchpadView::OnCloseLearnMore);
    Wire(learnMore_->launchButtons);
    // Needs verticalScrollRect_, so it comes after the list is made. The drawer starts out as
    // Close leaves it.
    SetDrawerResponds(false);
    learnMoreMenu_->sceneObject()->SetActive(false);
}

// Serves the home buttons and the drawer's alike: the app is looked up when the button is pressed,
// not when it is wired. Before Initalize a press does nothing, as the reel has no apps yet.
void LaunchpadView::Wire(const LaunchButtons& buttons) {
    for (const Ref<Button>& button : {buttons.playButton, buttons.downloadButton}) {
        button->onClick.Subscribe(this, [this] {
            if (initalized_) onOpenApp.Raise(appReel_->GetClosestApp());
        });
    }
}

void LaunchpadView::Initalize(FamilyApps apps) {
    appReel_->Initalize(std::move(apps));
    initalized_ = true;
}

void LaunchpadView::OnUpdate() {
    // Asked every frame, so the buttons follow the reel as another app comes closest. The drawer's
    // own pair is set once for each opening.
    if (initalized_) launchButtons_.Show(appReel_->IsClosestAppInstalled());
}

void LaunchpadView::OpenLearnMoreDrawer() {
    drawerAnim_.Stop();
    // The menu is still inactive on a first opening; the layout request made here stays armed
    // until its late update runs.
    learnMore_->SetAppInfo(appReel_->GetClosestApp(), appReel_->IsClosestAppInstalled());
    drawerAnim_ = StartRoutine(Open());
}

void LaunchpadView::OnCloseLearnMore() {
    drawerAnim_.Stop();
    drawerAnim_ = StartRoutine(Close());
}

void LaunchpadView::OnScrollRectMoved(Vec2 position) {
    // The vertical flag is off while the drawer slides. Without that test the content's own
    // movement near the start would count as scrolling back, and would start Close again and
    // again.
    if (verticalScrollRect_->vertical && position.y >= closingPosition) OnCloseLearnMore();
}

Routine LaunchpadView::Open() {
    // Measured at each opening, so it fits the present screen. A page 1080 high gets a gap of 440,
    // which leaves 640 for the drawer, and the rise of 200 brings that to 840.
    SetPlace(gap_, Place::Wide(Get<UiRect>()->height() - drawerPeek));
    learnMoreMenu_->sceneObject()->SetActive(true);
    SetHomeResponds(false);
    for (float t = 0; t < 1; t += Time::deltaTime() / drawerSeconds) {
        ShowDrawer(t, drawerRise);
        co_await NextFrame();
    }
    // The steps depend on the frame time and seldom land on 1, so the end position is set outright
    // before scrolling is allowed.
    ShowDrawer(1, drawerRise);
    SetDrawerResponds(true);
    learnMore_->LazyLoadImages(appReel_->GetClosestApp());
}

Routine LaunchpadView::Close() {
    SetDrawerResponds(false);
    // Starts from wherever the parent has scrolled to, so that the drawer doesn't jump to its
    // opening height first.
    const float startY = verticalScrollRect_->content->anchoredPosition().y;
    for (float t = 1; t > 0; t -= Time::deltaTime() / drawerSeconds) {
        ShowDrawer(t, startY);
        co_await NextFrame();
    }
    ShowDrawer(0, startY);
    SetHomeResponds(true);
    learnMoreMenu_->sceneObject()->SetActive(false);
}

void LaunchpadView::ShowDrawer(float progress, float openPosition) {
    // The home page's buttons are gone early, so that they never show through the drawer's.
    constexpr float homeFadeShare = 0.3f;
    // At a progress of 0.15 the buttons are at half strength, and from 0.3 on they are gone. The
    // reel is handed the alpha that the group reports.
    homeButtonGroup_->SetAlpha(1 - progress / homeFadeShare);
    appReel_->SetButtonAlpha(homeButtonGroup_->alpha());
    learnMoreMenu_->SetAlpha(progress);
    verticalScrollRect_->content->SetAnchoredPosition({0, openPosition * InOutQuad(progress)});
}

void LaunchpadView::SetHomeResponds(bool responds) {
    homeCanvasGroup_->interactable = homeCanvasGroup_->blocksTouches = responds;
}

void LaunchpadView::SetDrawerResponds(bool responds) {
    learnMoreMenu_->interactable = learnMoreMenu_->blocksTouches = responds;
    verticalScrollRect_->vertical = responds;
    // Left-over momentum would otherwise pull against the position that ShowDrawer sets.
    verticalScrollRect_->StopMovement();
}
