#pragma once

#include "game/foundation/ui/closed_by_back.h"
#include "platform/scene/behaviour.h"

class Button;

/// The one way back, which every place shares with the device's back key.
class UIBackButton final : public Behaviour {
public:
    /// The one that is enabled.
    static inline Ref<UIBackButton> instance;

    /// Presses the enabled button. False if there is none.
    static bool Activate();
    void OnClick();

private:
    void OnEnable() override { instance = this; }
    void OnDisable() override;
    void OnUpdate() override;
    void LeavePlace();

    /// Real seconds for which it has been shown.
    float duration_ = 0;
};

/// Makes a press of the HUD's back button, built in `root`, lead back.
void AddBackAction(const Ref<SceneObject>& root, const Ref<Button>& button);
