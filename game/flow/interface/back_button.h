#pragma once

#include <vector>

#include "game/foundation/ui/closed_by_back.h"
#include "platform/core/curve.h"
#include "platform/scene/behaviour.h"

class Image;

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

/// Swings a button like a flap on a hinge, and shades it as it tilts.
class BackButtonAnimation final : public Behaviour {
public:
    Curve customEase = Curve::EaseInOut(0, 1);
    std::vector<Ref<Image>> imgs;

    void OnClick();

private:
    void OnUpdate() override;
    void Swing(float angle);
};

/// Points out the back button to a child who has never used it to leave a house or the card table.
class BackButtonTouchHelper final : public Behaviour {
public:
    Ref<SceneObject> touchHelper;

    /// For the card table, whenever a card is enlarged.
    void OnDetailCardOpen(bool everyEarnedCardIsFlipped);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool isInHouse_ = false;
    float inactivity_ = 0;
};

/// Fills a square UI object with the button.
void BuildBackButton(const Ref<SceneObject>& root);
