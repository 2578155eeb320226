#pragma once

#include "game/books/jigsaw/jigsaw_v2.h"
#include "platform/async/routine.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/template.h"
#include "platform/ui/ui_rect.h"

namespace Tumo::Jigsaw::V2 {

/// Sets the word as large as it fits, with a box for each character, and sizes the plate behind it.
class TextSetter final : public ComponentBase {
public:
    Ref<UiRect> plate;

private:
    void Register() override;
    void CalculateLetterBounds();
};

/// Puts a slot on each box, once the curtain is out of the way.
class LetterSpawner final : public ComponentBase {
public:
    void CleanUp() override;

private:
    void Register() override;
    Routine WaitForTransition();
    void Spawn();
};

/// Makes a crystal on each slot that is to be filled, and parks those beyond the window.
class CrystalSpawner final : public ComponentBase {
public:
    void CleanUp() override;
    /// A crystal under the spawner that covers the box, given in the spawner's space, in the
    /// direction in which it has to grow more. Null without a template.
    Ref<SceneObject> SpawnCrystal(const Template& crystal, const Rect& box);

private:
    void Register() override;
    void Spawn();
};

/// When every letter is loose, they start from each other's places.
class CrystalJumbler final : public ComponentBase {
    void Register() override;
    void Jumble();
};

/// The play area, which is its object's rectangle, and the walls round it.
class JigsawBounds final : public ComponentBase {
public:
    /// In the world.
    Rect area() const { return Get<UiRect>()->worldBounds(); }

private:
    void Register() override;
    void OnCreate() override;
    void SpawnColliders();
};

/// Notes each word that is opened, solved or not, for the parents' report.
class JigsawStatistics final : public ComponentBase {
    void Register() override;
    void Record();
};

}  // namespace Tumo::Jigsaw::V2
