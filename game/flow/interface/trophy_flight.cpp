/*
 * Plays the handover of the trophy as one tween sequence of about 7.4 seconds and records it when
 * the sequence completes. Input is blocked before the sequence starts and freed in its completion
 * callback. The function itself returns at once, so the callbacks hold their own Refs to the
 * trophy and the blocker. Troll and profile are changed only in HandOver, at the very end.
 */
#include "game/flow/interface/trophy_flight.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/flow/map/landmarks/map_troll.h"
#include "game/flow/map/landmarks/trophy.h"
#include "game/save/profile.h"
#include "game/save/records/map_data.h"
#include "game/save/save_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/ui_particles.h"

using Audio::AudioChannels;
using Audio::AudioManager;

namespace {

constexpr float showSeconds = 2;
constexpr float flightStart = 2.5f, flightSeconds = 4;
constexpr float spiralRadius = 40, spiralTurns = -3;
constexpr int burstParticles = 75;

// Runs from the sequence's completion callback. The flag has to be set before Save(), or the
// profile would be written without it.
void HandOver(const Trophy& trophy) {
    trophy.troll->GiveTrophy(true);
    trophy.particleBurst->Emit(burstParticles);
    trophy.button->SetActive(false);
    AudioClipManager::Play(Sounds::UI_HUD_Cheers);
    const auto profile = SaveManager::currentProfile();
    profile->map.trophyGivenToTroll = true;
    profile->Save();
}

}  // namespace

void GiveTrophyToTroll(Ref<Trophy> trophy, Ref<SceneObject> inputBlocker) {
    trophy->button->Get<Button>()->feedback = ControlFeedback::None();
    trophy->button->Get<Button>()->SetInteractable(false);
    inputBlocker->SetActive(true);
    AudioManager::Play(AudioClip::Load("Sounds/trophy_reward_002"));
    const auto& dialogue = Audio::AssetBundleSounds::Narrator::Troll::dialogue;
    // A key without a clip leaves the narrator silent, and the flight goes on regardless.
    if (const auto thanks = dialogue.TryGetClip(trophy->flyToTrollAudioClipKey))
        AudioManager::Play(thanks, AudioChannels::Narrator);
    trophy->StopPulsating();

    // Its sparkles lie below it, and so grow with it.
    const auto object = trophy->sceneObject();
    // Factors multiply the size from before the flight, not the current one. So 4, 1.5 and 5.5 do
    // not build on each other, and the final 1 restores the original size.
    const auto scale = [&, initial = object->localScale()](float factor, float seconds) {
        return Tween::Scale(object, initial * factor, seconds);
    };
    // Seconds 0 to 2 show the trophy, 2.5 to 6.5 carry it to the troll, 6.75 to 7.25 swell it, and
    // the last 0.125 shrink it. The troll's position is read while the sequence is built, so a
    // later move of his is not followed.
    Tween::Sequence(trophy)
        .Insert(0, Tween::Move(object, Vec2{}, showSeconds))
        .Insert(0, scale(4, showSeconds))
        .InsertCallback(showSeconds, [trophy] { trophy->particleStream->settings.rate = 0; })
        .Insert(flightStart,
                Tween::Spiral(trophy->container, spiralRadius, spiralTurns, flightSeconds))
        .Insert(flightStart,
                Tween::Move(object, trophy->troll->sceneObject()->position(), flightSeconds)
                    .SetEase(Ease::InExpo))
        .Insert(flightStart, scale(1.5f, flightSeconds).SetEase(Ease::InCirc))
        .Insert(flightStart,
                Tween::LocalRotate(trophy->button, 5 * 360, flightSeconds, Tween::Turn::Beyond360)
                    .SetEase(Ease::InOutSine))
        .Insert(6.75f, scale(5.5f, 0.5f).SetEase(Ease::OutExpo))
        .Insert(7.25f, scale(1, 0.125f))
        .OnComplete([trophy, inputBlocker] {
            inputBlocker->SetActive(false);
            HandOver(*trophy);
        });
}
