#pragma once

#include "family/shell/launchpad/launchpad_learn_more.h"
#include "services/views/view.h"

class LaunchpadAppReel;

/// The launchpad's home page, with the reel and its buttons, and the drawer that slides up over it.
class LaunchpadView final : public orvo::ViewSystem::View {
public:
    /// Makes the object a canvas with the view on it.
    static Ref<LaunchpadView> Build(const Ref<SceneObject>& root);

    /// Play or download was pressed for this app.
    Event<const LaunchpadAppItem&> onOpenApp;

    void Initalize(FamilyApps apps);

private:
    void OnUpdate() override;

    void AddHome(const UiParent& parent);
    void AddDrawer(const UiParent& parent);
    void Wire(const LaunchButtons& buttons);

    void OpenLearnMoreDrawer();
    void OnCloseLearnMore();
    void OnScrollRectMoved(Vec2 position);
    Routine Open();
    Routine Close();
    void ShowDrawer(float progress, float openPosition);
    void SetHomeResponds(bool responds);
    void SetDrawerResponds(bool responds);

    Ref<LaunchpadAppReel> appReel_;
    LaunchButtons launchButtons_;
    Ref<CanvasGroup> homeCanvasGroup_;
    Ref<CanvasGroup> homeButtonGroup_;

    Ref<CanvasGroup> learnMoreMenu_;
    Ref<ScrollView> verticalScrollRect_;
    /// The empty part of what scrolls, above the drawer.
    Ref<SceneObject> gap_;
    Ref<LaunchpadLearnMore> learnMore_;
    RoutineHandle drawerAnim_;
    bool initalized_ = false;
};
