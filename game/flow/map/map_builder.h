#pragma once

#include "platform/core/ref.h"

class SceneObject;

/// Gives the scene the map, with the managers of levels, missions and words. It returns the map's
/// root, whose first child is the view and starts inactive. The view has a camera of its own at the
/// world's origin, so it lies under all overlay canvases.
///
/// The view's object "Houses" has an empty place for each house, named like its scene's SceneId.
Ref<SceneObject> AddMap();

void AddMapResources();
