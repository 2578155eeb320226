#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class AudioSource;

/// The sound of one thing in a scene, from the audio sources on and below its object. They play
/// while it is enabled, and fade out for good when the scene's ambience is unloaded.
class LocalAmbience final : public Behaviour {
public:
    /// With one, the sources are a snore instead, which sounds whenever this point has sunk to
    /// where it began: on a sleeper's chest, say.
    Ref<SceneObject> snoringMeasurer;
    float snoreDuration = 3.6f;

    void PlayLocalAmbience(bool play);
    /// Stops them instead while it is not to play.
    void TryPlayAllSources();
    void TryPlayAllSourcesOneShot();
    void TryStopAllSources();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnUnloadAll();
    Routine FadeOut();

    std::vector<Ref<AudioSource>> sources_;
    RoutineHandle unloadRoutine_;
    bool playLocalAmbience_ = true;
    bool isSnoring_ = true;
    float lowerSnoreBounds_ = 0;
    double resetSnoreTime_ = 0;
};

/// Makes the object snore in time with the measurer. Its scene or template must be under assembly.
Ref<LocalAmbience> BuildSnore(const Ref<SceneObject>& root, Ref<SceneObject> measurer);
