#pragma once

#include "platform/core/ref.h"

class SceneObject;

inline constexpr const char* spinnerLockPath = "Prefabs/SpinnerLock";

/// A spinner lock that fills its parent. It makes its wheels and keys when it starts.
void BuildSpinnerLock(Ref<SceneObject> root);
