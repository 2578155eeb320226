#pragma once

#include "platform/core/ref.h"

class SceneObject;
struct LevelPiece;

/// With its templates and the hint for beginners.
void AddBubbleSpawner(const Ref<SceneObject>& object);
/// Makes a piece the object "bubbles", and gives the level's camera its bubble camera.
void BuildBubblePoints(const LevelPiece& piece);
