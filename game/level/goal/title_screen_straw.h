#pragma once

#include "platform/physics/contact_listener.h"
#include "platform/scene/behaviour.h"

class AudioSource;

/// Lets the straw of the title scene, which is on the same object, take one Verozero to the map.
class TitleScreenStraw final : public Behaviour, public IContactListener {
public:
    /// Fades away when somebody leaves. Optional.
    Ref<AudioSource> trollSnoreSource;
    /// Whether it is open from the start.
    bool unlocked = true;

    bool hasEatenBait() const { return hasEatenBait_; }
    void UnlockStraw();

    void OnTriggerEnter(const Ref<Collider>& other) override;

private:
    void OnStart() override;
    void SetSuction(float force);

    bool hasEatenBait_ = false;
    bool hasTriggered_ = false;
};
