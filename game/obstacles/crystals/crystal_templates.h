#pragma once

#include "platform/core/ref.h"

class SceneObject;
struct LevelPiece;

void BuildCrystal(const LevelPiece& piece);
/// Splinters that fly each time that the object is switched on.
void BuildMiningEffect(Ref<SceneObject> root);
