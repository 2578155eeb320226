#pragma once

#include <vector>

#include "game/foundation/suspension/quick_suspend_base.h"
#include "platform/core/color.h"
#include "platform/physics/contact_listener.h"

class AudioSource;
class ParticleSystem;
class Verozero;

/// Sends a Verozero that reaches its middle out of another wormhole, which does not send it back
/// until it has left that one's outer ring.
class Wormhole final : public QuickSuspendBase, public IContactListener {
public:
    Ref<Wormhole> connectedWormhole;
    /// The camera jumps to the exit instead of sweeping there.
    bool moveCameraInstantly = false;
    Ref<ParticleSystem> exitFX;
    Ref<Collider> innerTrigger, outerTrigger;
    /// Its hum.
    Ref<AudioSource> source;
    /// What swells when somebody comes out.
    Ref<SceneObject> picture;

    /// Whether this one has just come out here.
    bool Denies(const Ref<Verozero>& verozero) const;
    void SpawnAtWormhole(const Ref<Verozero>& verozero);

private:
    void OnUpdate() override;
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;
    void OnSuspended() override;
    void OnUnsuspend() override;

    Routine TeleportVerozero(Ref<Verozero> verozero);

    std::vector<Ref<Verozero>> deniedVerozeros_;
};

Ref<Wormhole> BuildWormhole(const Ref<SceneObject>& root, Color color);
