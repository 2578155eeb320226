/*
 * Runs a crystal through two stages, told apart by whether its small child is active. The
 * mission's start supplies the consonant, and On_TouchStart sends a tap to Break while the small
 * part shows and to Chip afterwards. Both call PlaySFX, whose flag hasPlayedSFX_ stays set until a
 * finger lifts, so that a second finger coming down meanwhile does not chip the crystal. The
 * consonant must be set before a tap can open it: without one, the small crystal just disappears.
 */
#include "game/obstacles/crystals/consonant_crystal.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/content/localization/localization_manager.h"
#include "game/content/words/consonant.h"
#include "game/foundation/camera/camera_flash.h"
#include "game/foundation/current_language.h"
#include "game/foundation/effects/indication_helper.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/mission.h"
#include "game/foundation/objects/obj_pool.h"
#include "game/level/progress/score_manager.h"
#include "game/locks/lock_manager.h"
#include "game/obstacles/coin_prize.h"
#include "game/obstacles/obstacle_population.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/input/touches.h"
#include "platform/render/particles/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/text/unicode.h"
#include "platform/text/world_text.h"
#include "platform/tween/tween.h"

using Tamrion::Helpers::EventHelper;

namespace {

constexpr float flashSeconds = 0.3f;
constexpr float shrinkPerTap = 0.1f;
// Counts the taps on the large crystal only, not the one that opened it.
constexpr int tapsToSmash = 2;
/// Over all levels.
constexpr int tapsWithHint = 10;
constexpr float miningSeconds = 1.2f;

void PlaceMiningEffect(Vec2 point) {
    const auto effect = ObjPool::instance->pooledObjects.at(0)->GetPooledObject();
    // Moved before it is switched on, so that it does not show where its last use left it.
    effect->SetPosition(point);
    effect->SetActive(true);
    CallAfter(effect, miningSeconds, [effect] { effect->SetActive(false); });
}

}  // namespace

void ConsonantCrystal::OnCreate() {
    QuickSuspendBase::OnCreate();
    spriteRenderer->SetSprite(Random::Pick(crystalVariations));
    // Copies the look just picked rather than picking again, or the gleam would not fit the
    // outline beneath it.
    spriteRendererHighlight->SetSprite(spriteRenderer->sprite());
    const float size = Random::Range(minSize, maxSize);
    sceneObject()->SetLocalScale(size, size);
}

void ConsonantCrystal::OnStart() {
    // One that is alwaysOn stays out of the register.
    if (ObstaclePopulation::instance && !alwaysOn)
        ObstaclePopulation::instance->RegisterConsonantCrystal(this);
}

void ConsonantCrystal::OnEnable() {
    EventHelper::onMissionStarted.Subscribe(this, &ConsonantCrystal::OnMissionStarted);
    Touches::onTouchStart.Subscribe(this, &ConsonantCrystal::On_TouchStart);
    Touches::onTouchUp.Subscribe(this, [this] { hasPlayedSFX_ = false; });
}

void ConsonantCrystal::OnDisable() {
    EventHelper::onMissionStarted.Unsubscribe(this);
    Touches::onTouchStart.Unsubscribe(this);
    Touches::onTouchUp.Unsubscribe(this);
}

void ConsonantCrystal::OnMissionStarted(const std::shared_ptr<Mission>& mission) {
    // A mission that is started from within a level is meant for the next one.
    EventHelper::onMissionStarted.Unsubscribe(this);
    SetCrystalConsonant(mission->crystalConsonant);
}

// A consonant that the current alphabet lacks is stored as empty, which On_TouchStart reads as
// nothing to open.
void ConsonantCrystal::SetCrystalConsonant(const std::string& consonant) {
    const auto& known = LocalizationManager::RequireAlphabet(CurrentLanguage()).consonants;
    crystalConsonant_ = std::ranges::count(known, consonant) > 0 ? consonant : "";
    // No large crystal can show it, so the small one only crumbles away.
    if (crystalConsonant_.empty()) {
        Log::Error("No crystals matching given crystal consonant: " + consonant);
        Log::Error("largeCrystal is null");
    }
    letter->SetText(crystalConsonant_);
    // Decided here, and not again as taps are counted. Chip does the counting, at two a crystal,
    // so ten taps are five crystals smashed.
    indicationHelper->sceneObject()->SetActive(SaveManager::currentProfile()->help.crystalsTouched <
                                               tapsWithHint);
}

Ref<SceneObject> ConsonantCrystal::touchTarget() const {
    // Relies on the touch area being the first child of either part.
    return (smallCrystal->activeSelf() ? smallCrystal : largeCrystal)->child(0);
}

void ConsonantCrystal::On_TouchStart(const Touch& touch) {
    // Only a finger on the touch area of the current stage counts, and not while a lock shows or
    // the game is suspended.
    if (touch.pickedObject != touchTarget() || LockManager::isLockShowing() || isSuspended())
        return;

    if (smallCrystal->activeSelf()) {
        PlaceMiningEffect(touch.worldPosition());
        return crystalConsonant_.empty() ? sceneObject()->SetActive(false) : Break();
    }
    // Ends a fade still running from the tap before, so that two do not pull at the same alpha.
    Tween::KillAll(largeCrystalOverlay);
    Tween::Fade(largeCrystalOverlay, 0, flashSeconds).From(1.f);
    // The flash above answers a second finger too, but the coin and the chip need a lift first.
    if (hasPlayedSFX_) return;
    PlaceMiningEffect(touch.worldPosition());
    Chip();
}

void ConsonantCrystal::PlaySFX() {
    // Sets the flag and tests its old value in one step.
    if (std::exchange(hasPlayedSFX_, true)) return;
    AudioClipManager::Play(Sounds::Game_CrystalCrack);
    Consonant{crystalConsonant_}.PlaySFX(false);
}

// Reached only with a consonant set, so there is a first letter to report. The small part is not
// shown again afterwards, so the hint is moved and its ring doubled just once.
void ConsonantCrystal::Break() {
    CameraFlash::FlashCamera(flashSeconds);
    PlaySFX();
    EventHelper::onCrystalBroken.Raise(this);
    EventHelper::onConsonantCollected.Raise(Unicode::First(crystalConsonant_));

    const auto profile = SaveManager::currentProfile();
    // Saves only when the consonant is new to the profile, and keeps the list free of duplicates.
    if (auto& found = profile->curriculum.consonantsFound;
        std::ranges::count(found, crystalConsonant_) == 0) {
        found.push_back(crystalConsonant_);
        profile->Save();
    }
    largeCrystal->SetActive(true);
    smallCrystal->SetActive(false);
    // Round the letter, and not over it.
    indicationHelper->sceneObject()->SetPosition(letter->sceneObject()->position());
    indicationHelper->indicationParticle()->settings.shapeSize *= 2;
    ScoreManager::instance->CrystalTouched();
    PayCoins(letter->sceneObject()->position(), 1);
}

void ConsonantCrystal::Chip() {
    PlaySFX();
    PayCoins(letter->sceneObject()->position(), 1);
    SaveManager::currentProfile()->help.crystalsTouched++;
    // Takes off a fixed amount, not a share: a scale of 1 would become 0.9.
    largeCrystal->SetLocalScale(largeCrystal->localScale() - shrinkPerTap);
    // The first chip makes the count 1 and stops here; the second makes it 2 and smashes the
    // crystal.
    if (++timesClicked_ < tapsToSmash) return;

    AudioClipManager::Play(Sounds::Game_CrystalSmash);
    sceneObject()->SetActive(false);
    EventHelper::onCrystalDestroyed.Raise(this);
}
