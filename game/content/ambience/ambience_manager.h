#pragma once

#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"

class LoadAmbience;

/// A place's background sound. The value is also the index of its object under the manager.
enum class Ambience {
    Summer,
    Autumn,
    Winter,
    Underwater,
    Map,
    Menu,
    Book,
    Home,
    Halloween,
    WinterHollyday,
    Easter,
    SummerHollyday,
    WinterHollyday_Map,
    SpringHollyday_Map,
    Space,
};

/// Chooses a scene's background sound, and cross-fades when it changes. A mission that starts
/// chooses its world's by itself.
class AmbienceManager final : public Behaviour {
public:
    static inline Ref<AmbienceManager> instance;
    /// Local ambiences fade out on this.
    static inline Event<> OnUnloadAll;

    /// Home and Map become their holiday's in a season that has one.
    void SetAmbience(Ambience ambience);
    /// Until EndTempAmbience. Nothing happens while another temporary one plays.
    void SetTempAmbience(Ambience ambience);
    void EndTempAmbience();
    /// Fades out all but the current one, and the local ambiences.
    void UnloadAmbience();
    Ambience ambience() const { return ambience_; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<LoadAmbience>> ambienceObjects_;
    Ambience ambience_ = Ambience::Summer;
    std::optional<Ambience> previousAmbience_;
    bool hasPlayed_ = false;
};

/// The manager with its fifteen ambiences, as `assets/data/Audio/Ambiences.json` has them.
void BuildAmbienceManager(Ref<SceneObject> root);
