#pragma once

#include "platform/core/ref.h"

class SceneObject;
struct LevelPiece;

void MakeBall(const Ref<SceneObject>& object, float width);

/// Makes a polygon or a rectangle solid ground in the look of the level's world.
void BuildGround(const LevelPiece& piece);

/// Ground, caves, single plants, and the loose things that can be toppled.
void AddGroundPieces();
