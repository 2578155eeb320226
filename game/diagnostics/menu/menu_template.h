#pragma once

namespace Tumo::Debugging {

/// Adds the developer canvas, with its menu hidden, to the scene that is being built.
void BuildDeveloperCanvas();

}  // namespace Tumo::Debugging
