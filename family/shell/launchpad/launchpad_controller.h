#pragma once

#include <optional>

#include "family/shell/launchpad/launchpad_view.h"
#include "family/shell/navigation/screen_controller.h"

/// The showcase of the family's apps, beginning with this one. It never completes: it is left for
/// the game or for another app.
class LaunchpadViewController final : public ScreenControllerOf<LaunchpadView> {
public:
    /// The scene in which it launches itself.
    static void BuildScene(FamilyApps apps);

    FamilyApps appItems;

private:
    void OnStart() override;
    void OnLaunch(const LaunchData& data) override;
    void OnDestroy() override;
    void Play(const LaunchpadAppItem& app);

    /// The one to go back to.
    std::optional<int> targetFrameRate_;
};
