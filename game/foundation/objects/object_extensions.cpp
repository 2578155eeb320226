/*
 * Finds, tests and destroys scene objects, and measures the compass angle from one to another. The
 * search calls itself for each child, and SafeDestroyOwner goes through SafeDestroy.
 */
#include "game/foundation/objects/object_extensions.h"

#include "game/foundation/numbers/math_is_hard.h"
#include "platform/physics/collider.h"

Ref<SceneObject> Utilities::getChildObject(const Ref<SceneObject>& from, std::string_view withName,
                                           Inactive inactive) {
    // An inactive object hides everything below it too, since the search turns back before
    // reaching its children.
    if (inactive == Inactive::Skip && !from->activeSelf()) return nullptr;
    if (from->name == withName) return from;
    for (const Ref<SceneObject>& child : from->children()) {
        if (auto found = getChildObject(child, withName, inactive)) return found;
    }
    return nullptr;
}

bool Utilities::isTouchingCollider2D(Vec2 point, const Ref<SceneObject>& object) {
    const auto box = object->Get<BoxCollider>();
    // The object must have a BoxCollider, as the result is used unchecked. With a width of 2 and
    // no offset, a point 0.9 to the side is within the width, but one at exactly 1 is not.
    const Vec2 distance = glm::abs(point - object->position2D() - box->offset());
    return glm::all(glm::lessThan(distance, box->size() / 2.f));
}

namespace ExtensionMethods {

std::nullptr_t SafeDestroy(const Ref<SceneObject>& object) {
    if (object) object->Destroy();
    return nullptr;
}

std::nullptr_t SafeDestroyOwner(const Ref<Component>& component) {
    return component ? SafeDestroy(component->sceneObject()) : nullptr;
}

void DestroyChildren(const Ref<SceneObject>& parent) {
    // Going from last to first keeps the remaining indexes right even if a child leaves the list
    // at once.
    for (int i = parent->childCount() - 1; i >= 0; i--) parent->child(i)->Destroy();
}

float AngleToOtherTransform(const Transform& from, const Transform& to) {
    return MathIsHard::DirectionToEuler(to.position2D() - from.position2D());
}

}  // namespace ExtensionMethods
