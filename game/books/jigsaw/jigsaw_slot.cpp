/*
 * Decides what happens to a crystal dropped on a character: it is refused, kept, or held for a
 * second and thrown out. A slot may hold a crystal without being filled, as only the slotted flags
 * in State count as progress. Filling one slot can let loose crystals that are parked in others.
 */
#include "game/books/jigsaw/jigsaw_slot.h"

#include <optional>
#include <utility>

#include "game/books/jigsaw/jigsaw_crystal.h"
#include "game/books/jigsaw/jigsaw_state.h"
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/sounds.h"
#include "platform/async/delayed_call.h"
#include "platform/core/color.h"
#include "platform/text/text_style.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/widgets/theme.h"

namespace Tumo::Jigsaw::V2 {
namespace {

constexpr float rejectSeconds = 1;
constexpr Color textFilledColor = Color::white;
constexpr Color textEmptyColor = Theme::ink.WithAlpha(0.4f);
/// White alone is too faint on the paler Verozeros' colours.
constexpr TextStyle::Outline filledRim{Theme::ink, 0.035f};

}  // namespace

// Parked crystals and ones about to be rejected also occupy the slot, so nothing else goes in
// meanwhile.
bool JigsawSlot::CanSlot(const Ref<JigsawCrystal>& piece) const {
    return !isSlotted() && !state_->given[index_] && piece->character == state_->puzzle[index_];
}

bool JigsawSlot::CanSlotPiece(const Ref<JigsawCrystal>& piece) const {
    if (index_ == state_->nextAvailableSlot()) return true;
    // With a group on 1 and 2 and slot 1 due, the crystal for 2 may go into 2 first.
    const auto* group = state_->ActiveGroupOf(state_->IndexOf(piece));
    return group && group->Contains(index_);
}

bool JigsawSlot::TrySlot(const Ref<JigsawCrystal>& piece, bool forceUnslot) {
    if (!CanSlot(piece)) return false;
    const bool stays = !forceUnslot && CanSlotPiece(piece);
    ForceSlot(piece);
    AudioClipManager::Play(Sounds::UI_Jigsaw_SlotLetter);
    if (stays) {
        // The parts change first, so that listeners find this crystal at index_. PopNext comes
        // last, as it depends on the flag that OnLetterSlotted sets.
        state_->Recast(piece, index_);
        state_->OnLetterSlotted(index_);
        PopNext();
    } else {
        CallAfter(this, rejectSeconds, [this] {
            AudioClipManager::Play(Sounds::UI_Jigsaw_RejectLetter);
            Pop();
        });
    }
    return true;
}

void JigsawSlot::Park(const Ref<JigsawCrystal>& piece) {
    isParking_ = true;
    ForceSlot(piece);
}

void JigsawSlot::ForceSlot(const Ref<JigsawCrystal>& piece) {
    slottedJigsaw_ = piece;
    piece->Slot();
    piece->sceneObject()->SetPosition(sceneObject()->position2D());
    Paint();
}

void JigsawSlot::PopNext() {
    // All slots are tried, because a group comes loose together.
    for (const auto& slot : state_->slots) {
        if (slot->isParking_ && !state_->ShouldBeParked(slot->index_)) slot->Pop();
    }
}

void JigsawSlot::Pop() {
    isParking_ = false;
    // The slot is already empty when PopOut runs.
    std::exchange(slottedJigsaw_, {})->PopOut();
    Paint();
}

void JigsawSlot::Paint() {
    const bool filled = isSlotted() || state_->given[index_];
    TextStyle style = graphic->style();
    style.color = filled ? textFilledColor : textEmptyColor;
    style.outline = filled ? std::optional(filledRim) : std::nullopt;
    graphic->SetStyle(style);
}

}  // namespace Tumo::Jigsaw::V2
