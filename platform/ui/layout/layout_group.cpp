/*
 * Gives layout groups their common ground: which children take part, how much room the padding
 * leaves, where aligned content starts and how a child is put there.
 */
#include "platform/ui/layout/layout_group.h"

#include "platform/ui/layout/layout_element.h"

void LayoutGroup::SetPadding(const Margins& padding) {
    if (padding == padding_) return;
    padding_ = padding;
    MarkDirty();
}

void LayoutGroup::SetAlignment(Vec2 alignment) {
    alignment_ = alignment;
    MarkDirty();
}

std::vector<Ref<UiRect>> LayoutGroup::arrangedChildren() const {
    std::vector<Ref<UiRect>> arranged;
    for (const Ref<SceneObject>& child : sceneObject()->children()) {
        if (child->activeSelf() && !LayoutElement::IsIgnored(child)) {
            arranged.push_back(UiRect::Of(child));
        }
    }
    return arranged;
}

float LayoutGroup::Room(LayoutAxis axis) const {
    return uiRect()->size()[axis] - padding_.total()[axis];
}

float LayoutGroup::AlignedStart(LayoutAxis axis, float length) const {
    // Starts are counted from the top but the alignment from the bottom, hence the 1 - y. Content
    // longer than the room gives a start of zero or less.
    return (Room(axis) - length) * (axis == Across ? alignment_.x : 1 - alignment_.y);
}

void LayoutGroup::Put(UiRect& child, LayoutAxis axis, float start, float length) const {
    Place place{Anchors::topLeft, Anchors::topLeft, child.pivot(), child.anchoredPosition(),
                child.size()};
    place.sizeDelta[axis] = length;
    // The anchored position is that of the pivot: padding 10, start 0, length 100 and pivot 0.5
    // give 60 across, or -60 down, where y falls.
    place.anchoredPosition[axis] = axis == Across
                                       ? padding_.left + start + length * place.pivot.x
                                       : -(padding_.top + start + length * (1 - place.pivot.y));
    child.SetPlace(place);
}
