/*
 * Plays the audio sources under its object from the moment it is enabled, and fades them out when
 * AmbienceManager unloads. With a snoringMeasurer, OnUpdate also plays them once when the measurer
 * is low enough, then waits out snoreDuration before the next time. After the fade the sources
 * have no clips and no volume, so enabling the object again does not bring the sound back.
 */
#include "game/content/ambience/local_ambience.h"

#include "game/content/ambience/ambience_manager.h"
#include "game/content/ambience/load_ambience.h"
#include "game/foundation/scenes/scene_id.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/scene/scenes.h"
#include "platform/tween/tween.h"

namespace {

/// Of the measurer's first height.
constexpr float snoreHeightFactor = 1.05f;

bool IsMainMenuLoaded() {
    return static_cast<bool>(Scenes::FindLoaded(static_cast<int>(SceneId::EscapeScene)));
}

// The clip "Snore" is loaded from "Sounds/Ambience/Local/Snore".
Ref<AudioSource> AddSource(const Ref<SceneObject>& root, std::string_view clip) {
    return root->Add<AudioSource>(AudioClip::Load(fmt::format("Sounds/Ambience/Local/{}", clip)));
}

}  // namespace

void LocalAmbience::OnCreate() {
    // A first height of 2 gives a bound of 2.1, so the measurer counts as low at its starting
    // height and a little above it.
    if (snoringMeasurer) lowerSnoreBounds_ = snoreHeightFactor * snoringMeasurer->position().y;
    sources_ = sceneObject()->GetAllInChildren<AudioSource>();
}

void LocalAmbience::OnEnable() {
    PlayLocalAmbience(true);
    AmbienceManager::OnUnloadAll.Subscribe(this, &LocalAmbience::OnUnloadAll);
    // With the main menu loaded, PlayLocalAmbience leaves the sources alone and they are started
    // here; otherwise it has started them already.
    if (IsMainMenuLoaded()) TryPlayAllSources();
}

void LocalAmbience::OnDisable() {
    AmbienceManager::OnUnloadAll.Unsubscribe(this);
}

// Passing false ends in TryPlayAllSources too, which then stops the sources because it heeds the
// flag set here first.
void LocalAmbience::PlayLocalAmbience(bool play) {
    playLocalAmbience_ = play;
    if (play && IsMainMenuLoaded()) {
        isSnoring_ = false;
    } else {
        TryPlayAllSources();
    }
}

void LocalAmbience::OnUpdate() {
    if (!playLocalAmbience_ || !snoringMeasurer) return;
    // The old snore is ended before the height is tested, so a measurer that is still low starts
    // the next one in the same update.
    if (isSnoring_ && Time::time() > resetSnoreTime_) {
        TryStopAllSources();
        isSnoring_ = false;
    }
    if (!isSnoring_ && snoringMeasurer->position().y <= lowerSnoreBounds_) {
        isSnoring_ = true;
        TryPlayAllSourcesOneShot();
    }
}

void LocalAmbience::TryPlayAllSources() {
    if (!playLocalAmbience_) return TryStopAllSources();
    for (const auto& source : sources_) source->Play();
}

void LocalAmbience::TryPlayAllSourcesOneShot() {
    for (const auto& source : sources_) {
        if (!source->clip()) continue;
        source->PlayOneShot(source->clip());
        // A snore begun at 10 s with a duration of 3 s is stopped once the time has passed 13 s,
        // however long its clip is.
        resetSnoreTime_ = Time::time() + snoreDuration;
    }
}

void LocalAmbience::TryStopAllSources() {
    for (const auto& source : sources_) source->Stop();
}

void LocalAmbience::OnUnloadAll() {
    // A second event during the fade must not start it again.
    if (!unloadRoutine_.isRunning()) unloadRoutine_ = StartRoutine(FadeOut());
}

Routine LocalAmbience::FadeOut() {
    for (const auto& source : sources_) {
        Tween::Volume(source, 0, LoadAmbience::fadeSeconds).SetEase(Ease::Linear).SetRealTime();
    }
    // Waits in real time like the tweens, so the clips are dropped when they are already silent.
    co_await RealSeconds(LoadAmbience::fadeSeconds);
    for (const auto& source : sources_) source->SetClip({});
    sceneObject()->SetActive(false);
}

Ref<LocalAmbience> BuildSnore(const Ref<SceneObject>& root, Ref<SceneObject> measurer) {
    // Added before the component, whose OnCreate collects the sources.
    AddSource(root, "Snore");
    const auto snore = root->Add<LocalAmbience>();
    snore->snoringMeasurer = std::move(measurer);
    return snore;
}
