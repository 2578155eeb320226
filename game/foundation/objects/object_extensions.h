#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"

namespace Utilities {

/// The first object of that name, depth first and beginning with `from` itself.
Ref<SceneObject> getChildObject(const Ref<SceneObject>& from, std::string_view withName,
                                Inactive inactive = Inactive::Skip);
/// Whether a point is strictly inside the object's BoxCollider, were that not turned or scaled.
bool isTouchingCollider2D(Vec2 point, const Ref<SceneObject>& object);

}  // namespace Utilities

namespace ExtensionMethods {

/// These two take one that is empty or gone, and give nothing back: `hint = SafeDestroy(hint);`
std::nullptr_t SafeDestroy(const Ref<SceneObject>& object);
std::nullptr_t SafeDestroyOwner(const Ref<Component>& component);
void DestroyChildren(const Ref<SceneObject>& parent);

/// As a compass has it: 0 is up and 90 to the right.
float AngleToOtherTransform(const Transform& from, const Transform& to);

}  // namespace ExtensionMethods
