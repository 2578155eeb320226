#pragma once

#include <optional>

#include "game/level/words/held_letters.h"
#include "platform/core/layer_mask.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/behaviour.h"

class Body;

/// For one physics step. A light body is pushed as if it weighed 1, and so flies further.
void PushAlongRightOf(const SceneObject& zone, Body& body, float force);

/// Pushes the bodies in its object's box trigger along its right axis. Under a goal it also hands
/// over whoever has lingered in it for long without getting in, and lets be the letters that it
/// blows at and something holds where they are. What has fallen asleep in it has come to rest under
/// its push, a letter afloat or a crate against a bank, and is let sleep till the push changes.
class CustomForceEffector final : public Behaviour, public IContactListener {
public:
    /// Words and bubbles are pushed the other way.
    bool reverseForceForWords = false;
    /// Fifty give an acceleration of one unit a second, each second.
    float force = 0;
    LayerMask whatIsEffected;

private:
    /// Slower than this along the push, a letter is held.
    static constexpr float heldSpeed = 0.5f;

    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(const Ref<Collider>& other) override { heldLetters_.Enter(*other); }
    void OnTriggerExit(const Ref<Collider>& other) override { heldLetters_.Exit(*other); }
    void OnTriggerStay(const Ref<Collider>& other) override;

    HeldLetters heldLetters_{heldSpeed};
    /// The push as of the latest step, and the game's time when it last changed.
    std::optional<float> force_;
    double forceChangedAt_ = 0;
    bool isGoal_ = false;
    float timeInside_ = 0;
};
