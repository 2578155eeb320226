/*
 * Plays a puzzle by putting its due letters into their slots at a steady pace, through the TrySlot
 * that dragged crystals use.
 */
#include "game/books/jigsaw/jigsaw_ai_player.h"

#include <utility>

#include "game/books/jigsaw/jigsaw_crystal.h"
#include "game/books/jigsaw/jigsaw_slot.h"
#include "game/books/jigsaw/jigsaw_v2.h"
#include "platform/async/wait.h"

namespace Tumo::Jigsaw::V2 {
namespace {
constexpr float secondsPerLetter = 0.5f;
}

void JigsawAIPlayer::Register() {
    // A puzzle already playing is solved at once, without waiting for the ready event.
    if (parent->isPlaying()) return OnJigsawReady();
    parent->On(JigsawEvent::OnReady).Subscribe(this, &JigsawAIPlayer::OnJigsawReady);
}

Routine JigsawAIPlayer::Solve() {
    while (!state->IsComplete()) {
        const int due = state->nextAvailableSlot();
        if (const auto piece = state->pieces[due]; !piece->isSlotted())
            state->slots[due]->TrySlot(piece, false);
        // Waits even when the piece was already slotted, so each pass yields.
        co_await Seconds(secondsPerLetter);
    }
}

void JigsawAIPlayer::CleanUp() {
    // Taken out first, because the member goes when the component is destroyed.
    const auto finish = std::exchange(onFinished_, {});
    DestroyComponentNow();
    if (finish) finish();
}

}  // namespace Tumo::Jigsaw::V2
