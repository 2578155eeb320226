/*
 * Puts the hub's canvas together and runs its scene. Each app is held twice: as an entry in a flat
 * snap list, which takes the touches and does the scrolling, and as an item on a wheel, which
 * follows that entry and shows the pictures. The clouds read the speed of the same list, so sky
 * and wheel move together. The controller gets its view and apps first, then turns the screen to
 * landscape when it starts, and fills the view only after that.
 */
#include "family/shell/hub/apps_hub.h"

#include <algorithm>

#include "family/shell/apps/app_switch.h"
#include "family/shell/family_manager.h"
#include "family/shell/hub/hub_sky.h"
#include "family/shell/hub/radial_carousel_item.h"
#include "family/shell/layout/layout_aids.h"
#include "family/shell/navigation/screen_orientation_utility.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls/snap_list.h"
#include "platform/ui/widgets/widgets.h"
#include "services/analytics/analytics.h"

namespace {

constexpr Vec2 hitAreaSize{440, 620};
constexpr float margin = 50;
// The wheel's axis lies at -50 - 2000 = -2050, so an island at angle 0 comes to rest 50 units
// below the middle.
constexpr float islandY = -50;
constexpr int starCount = 60;
constexpr Vec2 starSize{14, 14};
/// Beyond the edge of the widest screen.
constexpr float cloudOffscreenAngle = 36;
// 2000 - 290 = 1710, so the low clouds hang nearer the axis than the islands do.
constexpr float cloudRadius = RadialCarouselItem::wheelRadius - 290;
constexpr float highCloudSpeed = 12;
constexpr Color highCloudColor = Color::white.WithAlpha(0.15f);
constexpr Color lowCloudColor = Color::Rgb(0x8F7FC0);
constexpr float punchSeconds = 0.25f;

// Anchors are shares of the sky's size. The height starts at 0.15, so the lowest strip gets no
// star.
void AddStars(const UiParent& parent) {
    const auto stars = AddRect(parent, "Stars");
    for (int i = 0; i < starCount; ++i) {
        const Vec2 anchor{Random::Value(), Random::Range(0.15f, 1.f)};
        AddImage(stars, "Star", Place::At(anchor, starSize), {.sprite = "family/apps/star"})
            ->sceneObject()
            ->Add<SmallStar>();
    }
}

Ref<SceneObject> AddCloud(const UiParent& parent, Vec2 position, Color color) {
    return AddImage(parent, "Cloud", Place::Center({}, position),
                    {.sprite = "forest/backdrop/cloud", .color = color})
        ->sceneObject();
}

// The high clouds lie straight on the sky and move sideways. The low ones hang on spokes from the
// wheel's axis and move along an arc.
void AddClouds(const UiParent& sky, const UiParent& axis, const Ref<SnapList>& list) {
    for (const Vec2 position : {Vec2(-440, 170), Vec2(480, 250), Vec2(1100, 90)}) {
        const auto cloud = AddCloud(sky, position, highCloudColor)->Add<LinearCloud>();
        cloud->scrollList = list;
        cloud->idleMovementSpeed = highCloudSpeed;
    }
    // From -36 to 27 in steps of 9, which makes eight clouds. 36 is left out because a cloud that
    // passes it comes back at -36, where the first one begins.
    for (float angle = -cloudOffscreenAngle; angle < cloudOffscreenAngle; angle += 9) {
        const Ref<SceneObject> spoke =
            AddRect(axis, "CloudPivot", Place::Center({}))->sceneObject();
        // The spoke sits on the axis itself, so turning it swings the cloud round at a fixed
        // distance.
        spoke->SetLocalAngle(angle);
        AddCloud(spoke, {0, cloudRadius + Random::Range(-20.f, 30.f)}, lowCloudColor);
        const auto cloud = spoke->Add<RadialCloud>();
        cloud->scrollList = list;
        cloud->offscreenAngle = cloudOffscreenAngle;
    }
}

}  // namespace

// The list must exist before the clouds are added, since each cloud keeps a reference to it. The
// wheel holds only clouds until Initialize adds the apps.
Ref<ZevrinFamilyAppsHubView> ZevrinFamilyAppsHubView::Build(const Ref<SceneObject>& root) {
    MakeCanvas(root);
    const auto view = root->Add<ZevrinFamilyAppsHubView>();
    const auto sky = AddImage(root, "Sky", Place::Fill(), {.sprite = "space/backdrop/sky"});
    AddStars(sky);
    view->axis_ =
        AddRect(root, "Wheel", Place::Center({}, {0, islandY - RadialCarouselItem::wheelRadius}));

    const auto viewport = AddHitArea(root, "Carousel");
    view->linearCarousel_ = viewport->sceneObject()->Add<SnapList>();
    view->linearCarousel_->content = AddRect(viewport, "Entries", Place::LeftStrip(0));
    AddClouds(sky, view->axis_, view->linearCarousel_);

    BindButtonAnimation(AddRoundButton(root, "Back",
                                       Place::TopLeft(Vec2(Theme::childTarget), {24, 24}),
                                       {.icon = "ui/icons/back"}))
        ->onClick.Subscribe(view, [view] { view->onClose.Raise(); });
    return view;
}

void ZevrinFamilyAppsHubView::OnStart() {
    // A scene opened by name for a look has no framework round it.
    const auto& family = ZevrinFamilyManager::Instance;
    if (family && family->Analytics) family->Analytics->LogEvent("Reach AppsHub");
}

// The partition moves this app to the front and keeps the others in order: A, B, C with B as this
// app becomes B, A, C. It works on the view's own copy. With no items there is no first child to
// jump to.
void ZevrinFamilyAppsHubView::Initialize(FamilyApps items) {
    std::ranges::stable_partition(items, &AppItem::isThisApp);
    for (const LaunchpadAppItem& item : items) AddItemToCarousel(item);
    if (!items.empty())
        linearCarousel_->JumpTo(linearCarousel_->content->sceneObject()->child(0)->Get<UiRect>());
}

// The entry comes first, because the wheel's item needs it as the thing to follow.
void ZevrinFamilyAppsHubView::AddItemToCarousel(const LaunchpadAppItem& item) {
    const Ref<UiRect> entry = linearCarousel_->AddEntry(hitAreaSize, margin, margin);
    const Ref<SceneObject> hitArea = entry->sceneObject();
    hitArea->name = "item_" + std::to_string(hitArea->siblingIndex());
    hitArea->Add<HitArea>();
    const Ref<SceneObject> target = RadialCarouselItem::AddTo(axis_, item, entry)->buttonTarget;
    // The capture copies the item, although it came in as a reference. The list it belongs to is
    // gone once Initialize returns, long before a tap.
    hitArea->Add<Button>()->onClick.Subscribe(this, [=, this] {
        // Ends a punch that is still running, so that a quick second tap does not start from a
        // half-shrunk island.
        Tween::CompleteAll(target);
        Tween::PunchScale(target, Vec3(-0.08f), punchSeconds);
        OnLinearCarouselItemClicked(item, entry);
    });
}

void ZevrinFamilyAppsHubView::OnLinearCarouselItemClicked(const AppItem& item,
                                                          const Ref<UiRect>& entry) {
    // An app away from the top is only brought there. It opens on a tap made when its entry is
    // already the nearest.
    if (entry != linearCarousel_->nearestEntry()) return linearCarousel_->SnapTo(entry);
    ZevrinFamilyManagerAppSwitchExtension::OpenApp(
        *ZevrinFamilyManager::Instance, item, [this] { onClose.Raise(); }, /*useParentGate=*/true);
}

// OnStart reads both the view and the apps, so both must be set before it runs.
void ZevrinFamilyAppsHubController::BuildScene(FamilyApps apps) {
    const auto root = SceneObject::Create("AppsHub");
    const auto controller = root->Add<ZevrinFamilyAppsHubController>();
    controller->view_ = ZevrinFamilyAppsHubView::Build(root);
    controller->items_ = std::move(apps);
}

Task<> ZevrinFamilyAppsHubController::Initialize() {
    co_await ScreenOrientationUtility::ForceLandscape();
    // The object may have been destroyed while the screen was turning, and then its members must
    // not be touched.
    if (!isAlive()) co_return;
    view_->Initialize(items_);
    view_->onClose.Subscribe(this, [] { ZevrinFamilyManager::Instance->GoToGame().Forget(); });
}
