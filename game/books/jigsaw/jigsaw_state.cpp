/*
 * Works out from the slotted flags which letter is due, which are still parked and which group is
 * open, and records each letter that is filled for good.
 */
#include "game/books/jigsaw/jigsaw_state.h"

#include <algorithm>
#include <utility>

#include "game/books/jigsaw/jigsaw_crystal.h"
#include "game/books/jigsaw/jigsaw_dictionary.h"

namespace Tumo::Jigsaw::V2 {

int State::nextAvailableSlot() const {
    return static_cast<int>(std::find(slotted.begin(), slotted.end(), false) - slotted.begin());
}

bool State::ShouldBeParked(int index) const {
    const auto* group = connections.GetConnectionContainingIndex(index);
    const int leader = group ? group->GetEarliestIndex() : index;
    // With three open slots, no groups and a window of 2, index 1 has one gap before it and is
    // loose, while index 2 has two and is parked. A window of 0 would park even the due letter,
    // hence the floor of 1.
    return std::count(slotted.begin(), slotted.begin() + leader, false) >=
           std::max(maxSpawnCount, 1);
}

const Connection::IndexConnection* State::ActiveGroupOf(int index) const {
    const auto* group = connections.GetConnectionContainingIndex(index);
    return group && nextAvailableSlot() >= group->GetEarliestIndex() ? group : nullptr;
}

int State::IndexOf(const Ref<JigsawCrystal>& piece) const {
    const auto found = std::ranges::find(pieces, piece);
    return found == pieces.end() ? -1 : static_cast<int>(found - pieces.begin());
}

void State::Recast(const Ref<JigsawCrystal>& piece, int index) {
    std::swap(pieces.at(IndexOf(piece)), pieces.at(index));
}

void State::OnLetterSlotted(int index) {
    onLetterSlotted.Raise();
    // The flag has to be set before onSlottedChanged, because JigsawSparkles then asks for the
    // next slot.
    slotted.at(index) = true;
    onSlottedChanged.Raise();
    if (IsComplete()) onComplete.Raise();
}

}  // namespace Tumo::Jigsaw::V2
