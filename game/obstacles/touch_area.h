#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/core/ref.h"

class SceneObject;

/// A child that a finger can pick and nothing bumps into. It lies in front of solid things, but
/// behind a Verozero.
Ref<SceneObject> AddTouchArea(const Ref<SceneObject>& parent, std::string name, Vec2 size,
                              Vec2 position = {});
