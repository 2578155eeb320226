/*
 * Subscribes opening and closing sounds to the events of an obstacle found among the object's
 * parents. Without a matching obstacle, a component stays silent.
 */
#include "game/obstacles/traps/trap_audio.h"

#include "game/content/audio/audio_clip_manager.h"
#include "game/level/verozero/sfx.h"
#include "game/level/verozero/verozero.h"
#include "game/obstacles/traps/cage.h"
#include "game/obstacles/traps/letter_trap.h"
#include "game/obstacles/traps/trap.h"

namespace {
void PlayOpening() {
    AudioClipManager::Play(Sounds::Game_CageOpen);
}
}  // namespace

void TrapAudio::OnStart() {
    const auto trap = sceneObject()->GetInParents<Trap>();
    if (!trap) return;
    trap->onTriggered.Subscribe(this, [] { AudioClipManager::Play(Sounds::Game_CageClose); });
    trap->onOpened.Subscribe(this, PlayOpening);
}

void LetterTrapAudio::OnStart() {
    if (const auto trap = sceneObject()->GetInParents<LetterTrap>())
        trap->onOpened.Subscribe(this, PlayOpening);
}

void CageAudio::OnStart() {
    const auto cage = sceneObject()->GetInParents<Cage>();
    if (!cage) return;
    // The captive is looked up when the cage opens, not when this starts, so the laugh belongs to
    // whoever is held then.
    cage->onOpened.Subscribe(this, [cage] {
        PlayOpening();
        if (cage->trappedVerozero()) SFX::Laugh(cage->trappedVerozero()->verozeroKey);
    });
}
