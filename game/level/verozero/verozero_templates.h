#pragma once

#include <string>

#include "platform/core/ref.h"

class SceneObject;
class Verozero;

/// Makes an object a whole draggable Verozero. For a scene that has one as a fixed part; a level
/// gets its own from the pool.
Ref<Verozero> BuildVerozero(const Ref<SceneObject>& root, const std::string& verozeroKey);

void AddVerozeroTemplates();
