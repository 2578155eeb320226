#pragma once

#include "platform/core/ref.h"

class SceneObject;

namespace Quillnest::Views::Spinners {

inline constexpr const char* largeSpinnerPath = "Spinners/Large";
inline constexpr const char* smallSpinnerPath = "Spinners/Small";

// Each makes its object a SpinnerView that begins hidden. They are templates: call them while
// assembling, or instantiate them by the paths above.

/// Dims the whole screen, in front of everything, and keeps touches from it while it is shown.
void BuildLargeSpinner(Ref<SceneObject> root);
/// Only the moving dots, to be placed on a canvas. It never takes a touch.
void BuildSmallSpinner(Ref<SceneObject> root);

}  // namespace Quillnest::Views::Spinners
