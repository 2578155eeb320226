#pragma once

#include "platform/core/ref.h"
#include "platform/scene/scene_object.h"

class Camera;
enum class Language;

/// The whole book of a language, on a canvas of this camera.
void BuildBook(const Ref<SceneObject>& root, Language language, const Ref<Camera>& camera);
