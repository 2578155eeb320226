#pragma once

#include "platform/core/ref.h"

class SceneObject;

/// The two kinds of mission button.
void BuildMissionPipe(const Ref<SceneObject>& root);
void BuildMissionRocket(const Ref<SceneObject>& root);
