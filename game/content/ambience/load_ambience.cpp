/*
 * Fades a set of looping clips in and out on players borrowed from a shared channel. Load takes a
 * player for each bed it plays and notes the play id; FadeOut later touches just the players whose
 * id still matches, since another ambience may have taken the rest. UnLoad fades out and then
 * deactivates the object, unless a new Load comes first.
 */
#include "game/content/ambience/load_ambience.h"

#include "game/content/audio/audio_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/storage/json.h"
#include "platform/tween/tween.h"

using Audio::AudioPlayer;

namespace {

/// It belongs to the player, which outlasts the scene, and replaces any fade that was under way.
Tween Fade(const Ref<AudioPlayer>& player, float volume) {
    // A fade-out left running would clear the player at its end, under the new clip.
    Tween::KillAll(player);
    return Tween::Volume(player, volume, LoadAmbience::fadeSeconds)
        .SetEase(Ease::Linear)
        .SetRealTime();
}

}  // namespace

void LoadAmbience::Bed::Describe(JsonFields& f) {
    f("resourcePath", resourcePath);
    f("volume", volume);
}

void LoadAmbience::Setup::Describe(JsonFields& f) {
    f("isHome", isHome);
    f("beds", beds);
}

void LoadAmbience::Load() {
    // After a Load at 10 s, another at 10.5 s is ignored. An UnLoad in between sets fadingInUntil_
    // to 0, so the next Load is obeyed.
    if (Time::realTime() < fadingInUntil_) return;
    // Otherwise an UnLoad from a moment ago would still switch the object off.
    deactivation_.Cancel();
    FadeOut();

    for (const Bed& bed : setup_.isHome ? std::vector{Random::Pick(setup_.beds)} : setup_.beds) {
        const Ref<AudioPlayer> player = TakePlayer();
        if (!bed.volume) Log::Error("Not all clips have a set Volume");
        player->SetClip(AudioClip::Load(bed.resourcePath))->SetLoop(true)->SetVolume(0)->Play();
        Fade(player, bed.volume.value_or(1));
        voices_.push_back({player, player->playId()});
    }
    fadingInUntil_ = Time::realTime() + fadeSeconds;
}

void LoadAmbience::UnLoad() {
    if (voices_.empty()) return;
    FadeOut();
    deactivation_ =
        CallAfterRealTime(this, fadeSeconds, [this] { sceneObject()->SetActive(false); });
}

/// The one that will be missed the least.
Ref<AudioPlayer> LoadAmbience::TakePlayer() const {
    // Compared in order: an idle player goes before a playing one, and of two playing ones the
    // quieter is taken. Players taken during this Load come last, because their volume near 0
    // would make them look cheapest.
    const auto cost = [this](const Ref<AudioPlayer>& player) {
        const bool justTaken = std::ranges::count(voices_, player, &Voice::player) > 0;
        return std::tuple(justTaken, player->isPlaying(), player->volume());
    };
    const auto& players = Audio::AudioManager::GetChannel(Audio::AudioChannels::Ambience).sources();
    return std::ranges::min(players, {}, cost)->Clear();
}

void LoadAmbience::FadeOut() {
    fadingInUntil_ = 0;
    // The list is emptied first, so a second call finds nothing to fade. The callback holds the
    // player and not this, which may be destroyed by then.
    for (const Voice& voice : std::exchange(voices_, {})) {
        if (!voice.isOurs()) continue;
        Fade(voice.player, 0).OnComplete([player = voice.player] { player->Clear(); });
    }
}
