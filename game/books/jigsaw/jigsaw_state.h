#pragma once

#include <string>
#include <vector>

#include "game/books/jigsaw/jigsaw_dictionary.h"
#include "game/foundation/language.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"

class PuzzleButton;

namespace Tumo::Jigsaw::V2 {

class JigsawBounds;
class JigsawCrystal;
class JigsawSlot;

/// The puzzle that is being played, which all its components, crystals and slots share. The lists
/// have an entry for each character of the word.
struct State {
    /// When a slot is filled for good: before its flag is set, after, and if it was the last.
    Event<> onLetterSlotted, onSlottedChanged, onComplete;

    Language language{};
    Ref<Camera> camera;
    Ref<JigsawBounds> bounds;

    std::u32string puzzle;
    /// Empty for a word that is not in the book.
    Ref<PuzzleButton> puzzleButton;
    /// A test word is not recorded, and takes no notice of the child's stars.
    bool isDebugWord = false;
    /// How many letters are loose at once.
    int maxSpawnCount = 0;
    Connection connections;
    /// What the child never has to place. It has no crystal.
    std::vector<bool> given;
    /// Given, or filled for good.
    std::vector<bool> slotted;

    float fontSize = 0;
    /// In UI units from the middle of the canvas.
    std::vector<Rect> letterBounds;
    std::vector<Ref<JigsawSlot>> slots;
    /// The crystal that plays each character's part. Equal letters change places here.
    std::vector<Ref<JigsawCrystal>> pieces;

    int length() const { return static_cast<int>(puzzle.size()); }
    /// The length when all are filled.
    int nextAvailableSlot() const;
    bool IsComplete() const { return nextAvailableSlot() == length(); }
    /// Whether a letter is still beyond the loose ones. Given letters take no room among those,
    /// and a group follows its first letter.
    bool ShouldBeParked(int index) const;
    /// The group that holds the index, once the slots before its first letter are filled.
    const Connection::IndexConnection* ActiveGroupOf(int index) const;
    /// -1 if it is none of the pieces.
    int IndexOf(const Ref<JigsawCrystal>& piece) const;
    /// Has a crystal change parts with the one at an index.
    void Recast(const Ref<JigsawCrystal>& piece, int index);
    void OnLetterSlotted(int index);
};

}  // namespace Tumo::Jigsaw::V2
