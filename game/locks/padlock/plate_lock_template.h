#pragma once

#include "platform/core/ref.h"

class SceneObject;

inline constexpr const char* plateLockPath = "Prefabs/Platelock";

/// A padlock that fills its parent, without keyholes as yet.
void BuildPlateLock(Ref<SceneObject> root);
