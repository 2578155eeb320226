#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class BubbleObject;
class IndicationHelper;

/// Shows a child who has never formed a word what to do: sparkles run from the first word's right
/// half to its left, again and again.
class BubbleHelper final : public Behaviour {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnBubbleSpawn(const Ref<BubbleObject>& bubble);
    void ShowIndicator();

    std::vector<Ref<BubbleObject>> bubbles_;
    Ref<IndicationHelper> indicationHelper_;
    DelayedCall delay_;
};
