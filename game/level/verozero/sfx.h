#pragma once

#include <memory>
#include <string>

#include "game/content/audio/audio_player.h"
#include "game/content/audio/sounds.h"
#include "platform/scene/behaviour.h"

class SoundObjectCollection;
enum class Location;

enum class SplashType { Small, Normal };
/// What a piece of furniture sounds like.
enum class ImpactSound { Ceramic, Metal, Wood };

/// The Verozeros' voices, and what the narrator and the troll say about them. A Verozero is only
/// heard while it is in view. Each game scene has one of these components.
class SFX final : public Behaviour {
public:
    static inline Ref<SFX> instance;

    /// Optional, in place of the built-in one.
    std::shared_ptr<SoundObjectCollection> soundCollection;

    static bool VerozeroInView(const std::string& verozeroKey);

    /// The Verozero that eats this vowel. These two keep a pause after each other.
    static void Happy(const std::string& vowel);
    static void Unhappy(const std::string& verozeroKey);
    /// Empty if it is out of view.
    static Ref<Audio::AudioPlayer> Cry(const std::string& verozeroKey);
    static void Laugh(const std::string& verozeroKey);
    static void AllLaugh(const std::string& excludeVerozeroKey);
    static void Fart(const std::string& verozeroKey);
    /// One that would call itself is called by the narrator.
    static void CallName(const std::string& sourceVerozeroKey,
                         const std::string& targetVerozeroKey);

    static void TrollCallingVerozero(const std::string& verozeroKey);
    /// Gives the seconds that it takes.
    static float SayName(const std::string& vowel);
    /// Says what the Verozero is to do in the level.
    static void Help(const std::string& verozeroKey);
    static void CantReadResponse();
    static void HelpTapPuzzleCrystall(bool firstLetterSolved);
    /// The Verozero's name, and then something about it.
    static void FunFact(const std::string& vowel);

    static void Splash(SplashType splashType);
    /// In a level, a short jingle for every Verozero there.
    static void PlayJingles(Location location);
    static Sounds GetJingle(const std::string& verozeroKey);
    static void SetIsInsideCave(bool isInsideCave);
    static void SetIsUnderwater(bool isUnderwater);
    /// The delay is in real time.
    static Routine PlayClipDelayed(Ref<AudioClip> clip, float volume, float delay);

private:
    void OnCreate() override;
    void OnStart() override;
};
