#pragma once

#include <vector>

#include "game/books/jigsaw/jigsaw_v2.h"
#include "platform/async/routine.h"
#include "platform/core/ref.h"
#include "platform/scene/scene_object.h"

class CanvasGroup;
class Graphic;

namespace Tumo::Jigsaw::V2 {

/// Keeps the particles on its object on the slot that is due.
class JigsawSparkles final : public ComponentBase {
public:
    void CleanUp() override;

private:
    void Register() override;
    void PositionAtNextSlot();
};

/// Tints the graphic on its object in the colour of the Verozero that the word belongs to.
class ImageColorizer final : public ComponentBase {
    void Register() override;
    void Colorize();
};

/// Shows a beginner the first move: a ghost of the first crystal floats to its slot, again and
/// again, until a slot is filled.
class CrystalTouchEffect final : public ComponentBase {
public:
    static constexpr int numberOfStarsValidFor = 1;

    void CleanUp() override;

private:
    void Register() override;
    void Initialize();
    void OnBeginDrag();
    void OnEndDrag();
    Routine Demonstrate();

    Ref<CanvasGroup> ghost_;
    Ref<SceneObject> piece_, slot_;
    /// Where in the slot the demonstration takes the crystal.
    Vec2 offset_{};
};

/// Keeps fingers off the back button while the solved word is read, so that its star is not lost.
class DisableRaycastTargetWhileReading final : public ComponentBase {
public:
    void CleanUp() override;

private:
    void Register() override;
    void DisableBackButton();

    std::vector<Ref<Graphic>> targets_;
};

}  // namespace Tumo::Jigsaw::V2
