/*
 * Gives a plant its sounds by subscribing to the events of its states and stomach. Single sounds
 * are played and forgotten, while the stretch loop and the snore are kept, so that their pitch or
 * volume can be changed as they play. Both are stopped when their state ends.
 */
#include "game/obstacles/plant/plant_sounds.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_helper.h"
#include "game/content/audio/audio_object_base.h"
#include "game/content/audio/audio_player.h"
#include "game/obstacles/plant/plant.h"
#include "game/obstacles/props/stretchy_line.h"
#include "platform/camera/camera_controller.h"
#include "platform/core/time.h"

namespace Tamrion::Plant {

namespace {

// 10 + 3 = 13, a little further than a plant notices prey.
constexpr float earshot = PlantPrey::activationDistance + 3;
/// So that it is at its loudest within a third of that.
constexpr float snoreGain = 1.5f;

struct Voice {
    Sounds eat, snap, spit, tap, stretch;
    float slackPitch, tautPitch;
};

Voice VoiceOf(const Plant& plant) {
    using enum Sounds;
    // clang-format off
    switch (plant.sizeClass) {
        case Plant::SizeClass::Small:
            return {Game_Plant_Baby_Eat, Game_Plant_Baby_AirSnap, Game_Plant_Baby_Spit,
                    Game_Plant_Baby_Tap, Game_Plant_Baby_Stretch, 1.2f, 1.4f};
        case Plant::SizeClass::Boss:
            return {Game_Plant_Boss_Eat, Game_Plant_Boss_AirSnap, Game_Plant_Boss_Spit,
                    Game_Plant_Boss_Tap, Game_Plant_Boss_Stretch, 0.6f, 0.8f};
        default:
            return {Game_Plant_Regular_Eat, Game_Plant_Regular_AirSnap, Game_Plant_Regular_Spit,
                    Game_Plant_Regular_Tap, Game_Plant_Regular_Stretch, 1, 1};
    }
    // clang-format on
}

}  // namespace

void PlantSounds::OnStart() {
    plant_ = sceneObject()->GetInParents<Plant>();
    const Voice voice = VoiceOf(*plant_);
    stretchLoopSource_ = Helpers::AudioHelper::AddAudioSource(sceneObject());
    stretchLoopSource_->SetLoop(true);
    // The clips are picked once, by the size class at the start.
    stretchLoopSource_->SetClip(AudioClipManager::Get(voice.stretch)->GetClip());

    const auto playOn = [this](Event<>& event, Sounds sound) {
        event.Subscribe(this, [sound] { AudioClipManager::Play(sound); });
    };
    const Plant::States& states = plant_->states;
    playOn(states.drag->onEnterEvent, voice.tap);
    playOn(states.snap->onEnterEvent, voice.snap);
    playOn(plant_->stomach.onEat, voice.eat);
    playOn(plant_->stomach.onRelease, voice.spit);
    states.drag->onUpdateEvent.Subscribe(this, &PlantSounds::OnDragging);
    // The loop would otherwise go on after the plant is let go.
    states.drag->onExitEvent.Subscribe(stretchLoopSource_, &AudioSource::Stop);
    states.sleep->onUpdateEvent.Subscribe(this, &PlantSounds::Snore);
    states.sleep->onExitEvent.Subscribe(this, &PlantSounds::StopSnoring);
}

void PlantSounds::OnUpdate() {
    // A suspended plant falls silent even in the middle of a drag; OnDragging starts the loop
    // again at its next update.
    if (plant_->isSuspended()) stretchLoopSource_->Stop();
}

void PlantSounds::OnDragging() {
    const Voice voice = VoiceOf(*plant_);
    // Called on each update of a drag, so a loop that is playing must not be started afresh.
    if (!stretchLoopSource_->isPlaying()) stretchLoopSource_->Play();
    // A small plant goes from 1.2 when slack to 1.4 when taut, so 1.3 halfway. A regular one stays
    // at 1.
    stretchLoopSource_->SetPitch(
        Math::Lerp(voice.slackPitch, voice.tautPitch, stem->DistancePercentage()));
}

void PlantSounds::Snore() {
    const float volume = SnoreVolume();
    cooldown_ -= Time::deltaTime();
    // Only one snore sounds at a time, so one that nobody hears must not take the turn.
    if (cooldown_ <= 0 && volume > 0 && !IsSnoring()) {
        snore_ = AudioClipManager::Play(Sounds::Game_Plant_Regular_Snore);
        snorePlayId_ = snore_->playId();
        cooldown_ = snore_->length();
    }
    // Set on each update, so that a snore swells or fades as the camera moves during it.
    if (IsSnoring()) snore_->SetVolume(volume);
}

void PlantSounds::StopSnoring() {
    if (IsSnoring()) snore_->Stop();
    // Lets the next sleep begin with a snore instead of waiting out the rest of this one.
    cooldown_ = 0;
}

bool PlantSounds::IsSnoring() const {
    // The play id tells our snore from a later play on the same player, which must be neither
    // stopped nor changed in volume.
    return snore_ && snore_->playId() == snorePlayId_ && snore_->isPlaying();
}

float PlantSounds::SnoreVolume() const {
    const auto camera = CameraController::current();
    if (!camera) return 0;
    const float distance =
        glm::distance(sceneObject()->position2D(), camera->sceneObject()->position2D());
    // At a distance of 6.5 this gives (1 - 0.5) * 1.5 = 0.75, and from 13 on it is 0.
    return Math::Clamp01((1 - distance / earshot) * snoreGain);
}

}  // namespace Tamrion::Plant
