#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

/// The sketch of a lock that nothing uses: it shows four of its keyholes, and their labels once
/// the key is touched. It has no words and checks no answer.
class LockMoneyChallenge final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> WordKeyHoles;
    /// One for each keyhole.
    std::vector<Ref<SceneObject>> VisibleWordLabels;

    void On_KeyClicked();

private:
    void OnStart() override;
};
