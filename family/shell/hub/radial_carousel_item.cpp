/*
 * Builds one app's spoke on the wheel and keeps it in line with the app's entry in the flat list.
 * The pictures hang at the spoke's far end, so turning the spoke alone carries them round the arc.
 * In every frame the entry's distance from the middle gives both the angle and the size of the
 * logo and play sign. Nothing flows back from here to the list.
 */
#include "family/shell/hub/radial_carousel_item.h"

#include <algorithm>
#include <cmath>

#include "family/shell/localization/localize_text.h"
#include "platform/ui/canvas_scaler.h"

namespace {

constexpr Vec2 islandSize{430, 430};
constexpr Vec2 presentSize{280, 280};
constexpr Vec2 logoSize{380, 144};
constexpr Vec2 logoPosition{0, 280};
constexpr Vec2 playSize{112, 112};
constexpr Vec2 playPosition{0, -190};

/// The entry's distance from the middle is measured in steps of so many UI units.
constexpr float stepLength = 50;
// Degrees for each step, on a screen as wide as the reference resolution.
constexpr float itemXPosToAngleRatio = 1.3f;
/// So many steps away, the logo and the play sign have shrunk to nothing.
constexpr float scaleOverDistanceRatio = 8;
constexpr float logoYMovement = 400;

}  // namespace

Ref<RadialCarouselItem> RadialCarouselItem::AddTo(const UiParent& axis, const LaunchpadAppItem& app,
                                                  const Ref<UiRect>& referenceItem) {
    const auto spoke = AddRect(axis, app.CurrentPlatformUri(), Place::Center({}));
    const auto item = spoke->sceneObject()->Add<RadialCarouselItem>();
    item->linearCarouselReferenceItem_ = referenceItem;

    // The spoke stays at the axis, and the rim lies a wheel's radius above it.
    const auto rim = AddRect(spoke, "Rim", Place::Center({}, {0, wheelRadius}));
    item->logo_ = AddImage(rim, "Logo", Place::Center(logoSize, logoPosition),
                           {.sprite = app.logo, .preservesAspect = true})
                      ->uiRect();
    item->buttonTarget = AddRect(rim, "Island", Place::Center(islandSize))->sceneObject();
    // An app that is not installed shows a present instead of its island.
    if (app.isInstalled()) {
        app.island.Instantiate(item->buttonTarget);
    } else {
        AddImage(item->buttonTarget, "Present", Place::Center(presentSize),
                 {.sprite = "family/apps/present"});
        // The hint is a child of the logo, so it shrinks and sinks along with it.
        Localized(AddLabel(item->logo_, "Hint", Place::BottomStrip(48).Moved({0, -52}),
                           {.color = Theme::paper, .bold = true}),
                  "apps_hub_tap_to_install");
    }

    const auto disc = AddImage(rim, "PlaySign", Place::Center(playSize, playPosition),
                               {.sprite = "ui/widgets/face", .color = Theme::sunny});
    AddImage(
        disc, "Icon", Place::Fill(Margins::All(20)),
        {.sprite = app.isInstalled() ? "ui/icons/play" : "ui/icons/down", .color = Theme::ink});
    item->playButton_ = disc->sceneObject();
    return item;
}

// Runs late, so that movement made in the frame's ordinary updates is already in the entry's
// position. An entry 200 units to the right is 4 steps away: at a spacing of 1.3 the spoke turns
// to -5.2 degrees, logo and sign are at half size, and the logo has come down from 280 to 80.
void RadialCarouselItem::OnLateUpdate() {
    const auto scaler = sceneObject()->GetInParents<CanvasScaler>();
    const Vec3 entry = linearCarouselReferenceItem_->sceneObject()->position();
    const float x = scaler->sceneObject()->InverseTransformPoint(entry).x / stepLength;
    // On a wider screen the apps stand further apart.
    const float spacing =
        itemXPosToAngleRatio + 1 - scaler->referenceResolution().x / scaler->uiRect()->width();
    sceneObject()->SetLocalAngle(-x * spacing);

    // Held at 1 from 400 units on, or the scales below would turn negative.
    const float away = std::min(std::abs(x) / scaleOverDistanceRatio, 1.f);
    logo_->sceneObject()->SetLocalScale(1 - away);
    logo_->SetAnchoredPosition(logoPosition - Vec2(0, logoYMovement * away));
    playButton_->SetLocalScale(1 - away);
}
