#pragma once

#include <set>
#include <string>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

class IPlaceInterface;
class ParticleSystem;
class Verozero;

/// Shows hearts and makes its Verozero laugh when it meets another one in a house.
class HeartEffects final : public Behaviour {
public:
    /// Two have met and stayed together for a moment: the time for a photo of them. It comes from
    /// only one of the two.
    static inline Event<Ref<Verozero>, Ref<Verozero>> onPosingTogether;

    Ref<ParticleSystem> heartParticleSystem;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// Whether the other is near. A new meeting is greeted.
    bool CheckProxmityAndRelationship(const Ref<Verozero>& other);
    Routine LaughRoutine(std::string otherKey, float delay);
    Routine PhotoRoutine(Ref<Verozero> other);

    Ref<Verozero> verozero_;
    /// Hearts fly only in a house.
    Ref<IPlaceInterface> interface_;
    std::set<std::string> inRange_;
    double lastTriggerTime_ = 0;
    double prevLaughTimestamp_ = 0;
    RoutineHandle posing_;
};
