#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/foundation/singleton.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/json_fwd.h"

class Image;
class PuzzleButton;

namespace Tumo::Obsolete::Jigsaw::V1 {

class DragableCrystal;
class PuzzleText;

/// A word cut into its spellings, with a sound for each.
struct PhoneticDictonaryEntry {
    std::string word;
    std::vector<std::string> spelling, phonems;

    void Describe(JsonFields& f);
};

/// The first form of the word puzzle, which play no longer opens: the vowels are given, and the
/// consonants are dragged into place from left to right. The book's hints still ask it.
class JigsawManager final : public Singleton<JigsawManager> {
public:
    Event<> JigsawPuzzleCompleteEvent;

    std::string task;
    /// Goes straight to the reading.
    bool skipJigsaw = false;
    /// Optional: the word to complete at the end.
    Ref<PuzzleButton> currentPuzzleButton;
    /// Active while the puzzle shows.
    Ref<SceneObject> container;
    Ref<SceneObject> twinkleEffect;
    Ref<Image> image;
    /// The crystals are out.
    bool hasBeenInitalised = false;

    /// Shows the task.
    void Initalise();
    bool IsShowing() const { return container->activeInHierarchy(); }
    bool IsFirstLetterSolved() const { return firstLetterSolved_; }
    /// Both are empty when the word is done.
    Ref<SceneObject> GetNextCrystalInOrder() const;
    Ref<SceneObject> GetCorrectPlacementForNextCrystal() const;
    bool ACrystalIsBeingDragged() const;

    // For crystals and slots.
    Ref<PuzzleText> SlotAt(Vec2 worldPoint) const;
    void RemoveCrystal(const Ref<DragableCrystal>& crystal);
    void GoToNextCrystal();

private:
    Routine SpawnText();
    void SpawnCrystals();
    void SpawnCrystal();
    void AdvanceTurn();
    Routine Complete();
    Routine ReadSounds();

    std::vector<Ref<PuzzleText>> puzzleText_;
    std::vector<Ref<DragableCrystal>> spawnedCrystals_;
    std::deque<char32_t> crystalsToSpawn_;
    std::deque<Vec2> crystalSpawnPositions_;
    std::size_t actualNextInLine_ = 0;
    float scale_ = 1;
    bool firstLetterSolved_ = false;
};

/// Keeps the box colliders on its first four children along the top, bottom, left and right of
/// the main camera's view.
class ColliderResizer final : public Behaviour {
    void OnStart() override;
};

/// The puzzle, on a canvas of the main camera.
Ref<JigsawManager> BuildFirstJigsaw(const Ref<Camera>& camera);

}  // namespace Tumo::Obsolete::Jigsaw::V1
