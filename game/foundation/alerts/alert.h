#pragma once

#include "game/foundation/alerts/alert_config.h"
#include "platform/scene/behaviour.h"

class Label;

namespace Tumo::UI {
class Panel;
class UIFade;
}  // namespace Tumo::UI

namespace Tumo::UI::Alerts {

/// The panel that tells a parent of a problem. Alerts are shown one at a time, in order, and the
/// game stands still meanwhile. Any button closes the alert and then does its action.
///
/// The alert that is showing goes with its scene; those that wait are shown by the next panel.
/// Its first child is the Panel.
class Alert final : public Behaviour {
public:
    static inline Ref<Alert> instance;

    Ref<Label> title;
    Ref<Label> description;
    /// Its first child is the button that further ones are copied from. When they are shown they
    /// are named "AlertButton1" and so on.
    Ref<SceneObject> buttonHolder;
    /// Optional.
    Ref<UIFade> fade;
    bool shouldSuspend = true;

    /// Throws TumoException if the scene has no panel.
    static void Show(AlertConfig config);
    static void HideCurrent();
    /// Drops the waiting ones too. No action is done.
    static void HideAll();
    /// Whether any is showing, closing or waiting.
    static bool isActive();

    /// Shows it in the device's own dialog instead, which has room for three buttons.
    static void FallbackToNativeDialog(const AlertConfig& config);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowNext();
    void FillButtons(const std::vector<AlertConfig::ButtonConfig>& buttons);
    void Close();
    void OnClosed();

    Ref<Panel> panel_;
    /// From when an alert is put up until it has shrunk away.
    bool occupied_ = false;
    /// It is shrinking after HideAll, so a new alert has nothing to wait for.
    bool dismissed_ = false;
};

}  // namespace Tumo::UI::Alerts
