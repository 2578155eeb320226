#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/content/audio/audio_player.h"
#include "platform/async/delayed_call.h"
#include "platform/storage/json_fwd.h"

/// One ambience: looping clips that fade in and out together on the Ambience channel. Its object
/// is active while it can be heard. When its scene ends it fades out under the next scene's.
class LoadAmbience final : public Behaviour {
public:
    /// In real time.
    static constexpr float fadeSeconds = 1;

    struct Bed {
        std::string resourcePath;
        /// A bed without one plays at full volume, and is told of.
        std::optional<float> volume;

        void Describe(JsonFields& f);
    };

    struct Setup {
        /// A home plays one of its beds, chosen anew each time.
        bool isHome = false;
        std::vector<Bed> beds;

        void Describe(JsonFields& f);
    };

    explicit LoadAmbience(Setup setup) : setup_(std::move(setup)) {}

    /// Starts its clips from the beginning, unless they are still fading in.
    void Load();
    void UnLoad();

private:
    /// A player for as long as no other ambience has taken it.
    struct Voice {
        Ref<Audio::AudioPlayer> player;
        int playId = 0;

        bool isOurs() const { return player && player->playId() == playId; }
    };

    void OnDestroy() override { FadeOut(); }
    Ref<Audio::AudioPlayer> TakePlayer() const;
    void FadeOut();

    Setup setup_;
    std::vector<Voice> voices_;
    double fadingInUntil_ = 0;
    DelayedCall deactivation_;
};
