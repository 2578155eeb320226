#pragma once

#include <string>

#include "platform/ui/widgets/elements.h"

// What the locks' templates are made of.

/// A sprite at its own size, with its pivot at the position. It takes no touches.
Ref<Image> AddLockPicture(const UiParent& parent, std::string name, const Sprite& sprite,
                          Vec2 position = {}, float scale = 1);

/// An empty object at the position, to hang things on.
Ref<SceneObject> AddLockPoint(const UiParent& parent, std::string name, Vec2 position = {});

/// A shackle named "Bolt", which stands at `height` while it is shut on a body that ends at `top`.
Ref<SceneObject> AddLockBolt(const UiParent& parent, float height, float top);

/// An open eye. Gives its pupil, which is a child of the white.
Ref<SceneObject> AddLockEye(const UiParent& parent, Vec2 position, float scale);

/// Darkens the level, gradually, and keeps touches from it.
Ref<Image> AddLockBackdrop(const UiParent& parent);
