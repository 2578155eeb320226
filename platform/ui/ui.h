#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class SceneObject;

/// The user interface as a whole. To build a screen, begin with `platform/ui/widgets/widgets.h`.
class Ui {
public:
    /// The object of the topmost pickable graphic at a screen point; empty if there is none.
    static Ref<SceneObject> Pick(Vec2 screenPoint);

    /// Where the middle of a UI object is on the screen; nothing if it lies on no canvas.
    static std::optional<Vec2> ScreenPointOf(const Ref<SceneObject>& object);

    /// Fits the canvases to the screen and carries out all pending layout. The frame loop does
    /// this before drawing; call it to read the results sooner.
    static void UpdateLayout();

    /// For the frame loop: turns this frame's fingers and wheel into pointer events.
    static void Dispatch();
};
