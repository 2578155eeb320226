#pragma once

#include <functional>
#include <vector>

#include "platform/core/curve.h"
#include "platform/scene/behaviour.h"

class Button;
class Image;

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

/// Gives the back button, built in `root`, what a press does besides swinging it.
using BackAction = std::function<void(const Ref<SceneObject>& root, const Ref<Button>& button)>;

/// Fills a square UI object with the button and its ring, and then lets `addAction` wire it.
void BuildBackButton(const Ref<SceneObject>& root, const BackAction& addAction);
