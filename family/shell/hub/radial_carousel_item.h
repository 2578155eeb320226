#pragma once

#include "family/shell/apps/family_apps.h"
#include "platform/ui/widgets/elements.h"

/// One app on the hub's wheel. It turns about the axis as its entry in the hub's list moves, and
/// shows its logo and its play sign only near the top.
class RadialCarouselItem final : public Behaviour {
public:
    /// From the axis to the middle of an island.
    static constexpr float wheelRadius = 2000;

    static Ref<RadialCarouselItem> AddTo(const UiParent& axis, const LaunchpadAppItem& app,
                                         const Ref<UiRect>& referenceItem);

    /// What answers a press on the entry.
    Ref<SceneObject> buttonTarget;

private:
    void OnLateUpdate() override;

    Ref<UiRect> linearCarouselReferenceItem_;
    Ref<UiRect> logo_;
    Ref<SceneObject> playButton_;
};
