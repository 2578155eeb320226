/*
 * Answers whether the groups round an object let it respond, and has the canvas lists gathered
 * again when a group is switched.
 */
#include "platform/ui/canvas_group.h"

#include "platform/ui/canvas_contents.h"

bool CanvasGroup::AllowsInteraction(const Ref<SceneObject>& object) {
    for (const Ref<CanvasGroup>& group : object->GetAllInParents<CanvasGroup>()) {
        if (!group->isEnabled()) continue;
        if (!group->interactable) return false;
        // Comes after the interactable test, so this group's own refusal still counts.
        if (group->ignoresParentGroups) break;
    }
    return true;
}

void CanvasGroup::OnEnable() {
    detail::CanvasContents::Invalidate();
}

void CanvasGroup::OnDisable() {
    detail::CanvasContents::Invalidate();
}
