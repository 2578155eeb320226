#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class CameraController;
class SceneObject;
struct LevelSite;
struct WorldLook;

/// Half the height of the view in a level, on a large screen.
inline constexpr float levelCameraSize = 7.5f;

/// The main camera, with a controller that keeps it within these bounds.
Ref<CameraController> CreateLevelCamera(const Rect& bounds);

/// The sky and the distant bands of a world, for a camera that keeps within these bounds.
void AddBackdrop(const Ref<SceneObject>& parent, const WorldLook& look, const Rect& bounds);

/// Lets plants grow wherever the ground faces up and there is room, behind all that matters. The
/// same map always gets the same ones. A lushness of 1 is usual, and 0 is bare.
void ScatterPlants(const Ref<SceneObject>& parent, const LevelSite& site, float lushness);
