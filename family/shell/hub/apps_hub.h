#pragma once

#include "family/shell/apps/family_apps.h"
#include "platform/async/task.h"
#include "platform/ui/widgets/elements.h"

class SnapList;

/// The landscape launcher: the family's apps on a wheel, which an unseen list turns. A tap brings
/// an app to the top, and another opens it.
class ZevrinFamilyAppsHubView final : public Behaviour {
public:
    /// Makes the object a canvas with the view on it.
    static Ref<ZevrinFamilyAppsHubView> Build(const Ref<SceneObject>& root);

    /// The hub is to be left for the game.
    Event<> onClose;

    /// This app comes first.
    void Initialize(FamilyApps items);

private:
    void OnStart() override;
    void AddItemToCarousel(const LaunchpadAppItem& item);
    void OnLinearCarouselItemClicked(const AppItem& item, const Ref<UiRect>& entry);

    Ref<SnapList> linearCarousel_;
    Ref<UiRect> axis_;
};

/// Runs the hub's scene.
class ZevrinFamilyAppsHubController final : public Behaviour {
public:
    static void BuildScene(FamilyApps apps);

private:
    void OnStart() override { Initialize().Forget(); }
    Task<> Initialize();

    Ref<ZevrinFamilyAppsHubView> view_;
    FamilyApps items_;
};
