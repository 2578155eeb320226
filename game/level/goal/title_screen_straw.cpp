/*
 * Keeps the title scene's straw without suction until it is unlocked, then lets one Verozero
 * through to the map. OnStart either unlocks it at once or sets its suction to nothing, and
 * UnlockStraw can do so later. A contact at the mouth then hides the Verozero, enters it in the
 * pool's goal and opens the map.
 */
#include "game/level/goal/title_screen_straw.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/foundation/ui/place_interface.h"
#include "game/level/environment/custom_force_effector.h"
#include "game/level/goal/straw.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace {
constexpr float openSuction = -5000;
constexpr float closeSeconds = 1;
constexpr float openSeconds = 1.33f;
}  // namespace

void TitleScreenStraw::OnStart() {
    SceneObject::FindAny<IPlaceInterface>()->ChangeProgressBarComposition(Location::TitleScreen);
    unlocked ? UnlockStraw() : SetSuction(0);
}

void TitleScreenStraw::UnlockStraw() {
    hasEatenBait_ = true;
    Get<Straw>()->SetColor();
    SetSuction(openSuction);
}

void TitleScreenStraw::SetSuction(float force) {
    sceneObject()->GetInChildren<CustomForceEffector>()->force = force;
}

void TitleScreenStraw::OnTriggerEnter(const Ref<Collider>& other) {
    const auto verozero = other->Get<Verozero>();
    // Contacts go on arriving after the first, so hasTriggered_ keeps a second one from opening
    // the map again.
    if (!hasEatenBait_ || hasTriggered_ || !verozero ||
        other->sceneObject()->layer() != Layers::PLAYER_LAYER) {
        return;
    }
    hasTriggered_ = true;
    Get<Straw>()->Swallow(verozero);
    // Only the likeness that Swallow shows is still to be seen from here on.
    verozero->sceneObject()->SetActive(false);
    AudioClipManager::Play(Sounds::Game_VerozeroGoesIntoStraw);
    VerozeroPool::instance->AddVerozeroToGoal(verozero);
    SceneObject::FindAny<IPlaceInterface>()->ShowMap(true, closeSeconds, openSeconds);
    if (trollSnoreSource) Tween::Volume(trollSnoreSource, 0, closeSeconds);
}
