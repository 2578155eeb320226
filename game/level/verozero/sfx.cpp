/*
 * Plays the voices of the Verozeros and the narrator, mostly through static methods that any code
 * can call. Reactions such as laughing or crying first ask the VerozeroPool whether the Verozero
 * is in view, and stay silent without a pool. Happy and Unhappy share two static times that space
 * them out. The component itself is needed to run routines, so FunFact requires a live instance.
 */
#include "game/level/verozero/sfx.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/content/packs/asset_bundle_manager.h"
#include "game/foundation/location.h"
#include "game/foundation/verozero_data.h"
#include "game/foundation/verozero_helper.h"
#include "game/level/builder/level_builder.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/text/unicode.h"

using Audio::AudioChannels;
using Audio::AudioManager;
namespace Children = Audio::AssetBundleSounds::Children;
namespace Narrator = Audio::AssetBundleSounds::Narrator;

namespace {

constexpr float secondsBetweenHappy = 0.55f;
constexpr float secondsFromHappyToUnhappy = 1;
constexpr float secondsBetweenUnhappy = 1.5f;
constexpr int longestVerozeroKey = 6;
constexpr float cryVolume = 0.25f;
constexpr float feedbackVolume = 0.1f;
constexpr float puzzleHelpVolume = 0.5f;
constexpr float pauseAfterName = 0.2f;

/// The game times from which these voices may be heard again.
Static<double> happyFrom;
Static<double> unhappyFrom;
Static<RoutineHandle> funFact;

// Works on a copy, so dropping the empty references leaves the pool's own list as it was.
std::vector<Ref<Verozero>> VerozerosInScene() {
    if (!VerozeroPool::instance) return {};
    auto verozeros = VerozeroPool::instance->verozerosInScene;
    std::erase_if(verozeros, [](const Ref<Verozero>& verozero) { return !verozero; });
    return verozeros;
}

Ref<Audio::AudioPlayer> Narrate(const Audio::AssetBundleSounds::ActorGroup& group,
                                const std::string& vowel) {
    return group.GetByVowel(vowel, LocalizationManager::GetLanguage())
        .Play(AudioChannels::Narrator);
}

Routine TellFact(std::string vowel, Ref<AudioClip> fact) {
    co_await Seconds(SFX::SayName(vowel) + pauseAfterName);
    AudioManager::Play(fact, AudioChannels::Narrator);
}

// The narration is reset only once the asset bundle has finished loading.
Routine ResetNarrationOncePackIsOpen() {
    co_await Until(AssetBundleManager::AssetBundleFinishedLoading);
    Audio::AssetBundleSounds::Reset();
}

}  // namespace

void SFX::OnCreate() {
    instance = this;
    if (soundCollection) AudioClipManager::Initialize(soundCollection);
}

void SFX::OnStart() {
    StartRoutine(ResetNarrationOncePackIsOpen());
}

bool SFX::VerozeroInView(const std::string& verozeroKey) {
    const auto pool = VerozeroPool::instance;
    return pool && pool->CheckIfVerozeroInView(VerozeroPool::GetVerozeroByKey(verozeroKey));
}

// A happy voice at time 10 holds back the next happy one until 10.55 and an unhappy one until 11.
// A call that is turned down leaves both times alone.
void SFX::Happy(const std::string& vowel) {
    const auto pool = VerozeroPool::instance;
    if (Time::time() < *happyFrom) return;
    if (!pool || !pool->CheckIfVerozeroInView(pool->WhoEats(vowel))) return;
    Children::GetByVowel(vowel).happy.Play(AudioChannels::Verozero);
    *happyFrom = Time::time() + secondsBetweenHappy;
    *unhappyFrom = Time::time() + secondsFromHappyToUnhappy;
}

// Sets only its own time: after an unhappy voice at 10 the next may come at 11.5, while a happy
// one need not wait. Keys of more than six characters make no sound.
void SFX::Unhappy(const std::string& verozeroKey) {
    if (Time::time() < *unhappyFrom || Unicode::Length(verozeroKey) > longestVerozeroKey) return;
    if (!VerozeroInView(verozeroKey)) return;
    Children::GetByVerozeroKey(verozeroKey).disgust.Play(AudioChannels::Verozero);
    *unhappyFrom = Time::time() + secondsBetweenUnhappy;
}

// Callers must check the result before using it, as CryNowAndThen does.
Ref<Audio::AudioPlayer> SFX::Cry(const std::string& verozeroKey) {
    if (!VerozeroInView(verozeroKey)) return {};
    const auto voice = Children::GetByVerozeroKey(verozeroKey);
    return voice.cry.Play(AudioChannels::Verozero)->SetVolume(cryVolume);
}

void SFX::Laugh(const std::string& verozeroKey) {
    if (!VerozeroInView(verozeroKey)) return;
    Children::GetByVerozeroKey(verozeroKey).laughing.Play(AudioChannels::Verozero);
}

// The key to leave out is compared with the whole body's key, but the laughs go by record, so a
// body with several creatures laughs once for each that is in view.
void SFX::AllLaugh(const std::string& excludeVerozeroKey) {
    for (const auto& verozero : VerozerosInScene()) {
        if (verozero->verozeroKey == excludeVerozeroKey) continue;
        for (const VerozeroData* data : verozero->verozeroData) Laugh(data->verozeroKey);
    }
}

void SFX::Fart(const std::string& verozeroKey) {
    if (VerozeroInView(verozeroKey)) AudioClipManager::Play(Sounds::Game_VerozeroFarts);
}

// Unlike the reactions above, this does not ask whether the caller is in view.
void SFX::CallName(const std::string& sourceVerozeroKey, const std::string& targetVerozeroKey) {
    if (sourceVerozeroKey == targetVerozeroKey) return TrollCallingVerozero(sourceVerozeroKey);
    Children::GetByVerozeroKey(sourceVerozeroKey)
        .CallingOthers.GetByVowel(targetVerozeroKey, LocalizationManager::GetLanguage())
        .Play(AudioChannels::Verozero);
}

void SFX::TrollCallingVerozero(const std::string& verozeroKey) {
    Narrate(Narrator::Names::Energetic, verozeroKey);
}

// Starts the name and returns at once; the length is for callers that want to wait for its end, as
// TellFact does.
float SFX::SayName(const std::string& vowel) {
    return Narrate(Narrator::Names::Normal, vowel)->length();
}

void SFX::Help(const std::string& verozeroKey) {
    if (VerozeroInView(verozeroKey)) Narrate(Narrator::Instructions::LevelGoals, verozeroKey);
}

void SFX::CantReadResponse() {
    Narrator::Troll::feedback.Play(AudioChannels::Narrator)->SetVolume(feedbackVolume);
}

void SFX::HelpTapPuzzleCrystall(bool firstLetterSolved) {
    const char* line = firstLetterSolved ? "troll_moveletters" : "troll_puzzleletters";
    AudioManager::Play(Narrator::Troll::dialogue[line], AudioChannels::Narrator)
        ->SetVolume(puzzleHelpVolume);
}

void SFX::FunFact(const std::string& vowel) {
    // Ends an earlier fact's routine, so that if it is still waiting for its name to finish, its
    // fact does not come in over the new one.
    funFact->Stop();
    *funFact =
        instance->StartRoutine(TellFact(vowel, Narrator::Book::Stickers::GetByVowel(vowel).Get()));
}

void SFX::Splash(SplashType splashType) {
    AudioClipManager::Play(splashType == SplashType::Normal ? Sounds::Game_Splash_Normal
                                                            : Sounds::Game_Splash_Small);
}

// PlayJingle only picks a clip; the sound is started here, on the level's own audio source. All
// are started in the same frame, with no wait between them.
void SFX::PlayJingles(Location location) {
    const auto builder = LevelBuilder::instance;
    if (location != Location::Level || !builder || !builder->jingleAudiosource) return;
    for (const auto& verozero : VerozerosInScene()) {
        builder->jingleAudiosource->PlayOneShot(verozero->PlayJingle());
    }
}

// Three of the actors share one jingle, and any actor without a case gets Tumo's.
Sounds SFX::GetJingle(const std::string& verozeroKey) {
    switch (VerozeroHelper::GetActorIndexByVerozeroKey(verozeroKey)) {
        case ActorIndex::dora: return Sounds::Jingles_Dora;
        case ActorIndex::zade: return Sounds::Jingles_Zade;
        case ActorIndex::vuro: return Sounds::Jingles_Vuro;
        case ActorIndex::zivu: return Sounds::Jingles_Zivu;
        case ActorIndex::zedor: return Sounds::Jingles_Zedor;
        case ActorIndex::zevo: return Sounds::Jingles_Zevo;
        case ActorIndex::zuru:
        case ActorIndex::dizo:
        case ActorIndex::zavo: return Sounds::Jingles_ZavoZuruDizo;
        default: return Sounds::Jingles_Tumo;
    }
}

// Like the underwater filter, it acts on the Verozeros' channel alone and leaves the narrator's as
// it is.
void SFX::SetIsInsideCave(bool isInsideCave) {
    AudioManager::SetReverbFilter(isInsideCave, AudioChannels::Verozero);
}

void SFX::SetIsUnderwater(bool isUnderwater) {
    AudioManager::SetLowPassFilter(isUnderwater, AudioChannels::Verozero);
}

// Being static, it does nothing until the caller starts it as a routine on some component.
Routine SFX::PlayClipDelayed(Ref<AudioClip> clip, float volume, float delay) {
    co_await RealSeconds(delay);
    AudioManager::Play(clip)->SetVolume(volume);
}
