#pragma once

#include "platform/core/layer_mask.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/behaviour.h"

/// Makes the force effector on its object blow in gusts.
class WindControl final : public Behaviour {
public:
    enum class Rules { WaitsForPartner, BurstsByItself, HandsOver };

    /// Of a gust. The lull after it is a second longer.
    float burstInterval = 2;
    float windForce = 0;
    Rules windRules = Rules::BurstsByItself;
    /// Whom it hands over to after each gust.
    Ref<WindControl> thatWindControl;

    /// Begins a gust now, in place of the rhythm that it had, and keeps on from there.
    void InitiateBurst();
    void StopBurst() { SetBlowing(false); }

private:
    void OnStart() override;
    Routine Blow(float delay);
    void SetBlowing(bool blowing);
};

/// Makes Verozeros and letters float while they are in its trigger.
class GravityZone final : public Behaviour, public IContactListener {
public:
    /// The gravity scale of those who walk, and the drag of those who fly.
    float gravityValue = 0.3f;
    float dragValue = 2;

private:
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;
};

/// Lifts the Verozeros in its trigger at an even speed, and pushes other things along its right
/// axis.
class TractorBeam final : public Behaviour, public IContactListener {
public:
    /// A hundred lift a Verozero a unit a second.
    float force = 600;
    LayerMask whatIsEffected;

private:
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerStay(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;
};
