/*
 * Lets an object state its own layout sizes in place of the measured ones, and marks the layout
 * dirty when they change.
 */
#include "platform/ui/layout/layout_element.h"

bool LayoutElement::IsIgnored(const Ref<SceneObject>& object) {
    const Ref<LayoutElement> element = object->Get<LayoutElement>();
    return element && element->isEnabled() && element->options_.ignoresLayout;
}

void LayoutElement::SetOptions(const Options& options) {
    options_ = options;
    MarkDirty();
}

void LayoutElement::SetMinHeight(float height) {
    options_.minHeight = height;
    MarkDirty();
}

// Each option replaces only its own value: a preferred width of 80 turns a measured 20, 50, 0 into
// 20, 80, 0.
LayoutSize LayoutElement::Override(LayoutSize measured, LayoutAxis axis) const {
    const bool across = axis == Across;
    return {
        (across ? options_.minWidth : options_.minHeight).value_or(measured.min),
        (across ? options_.preferredWidth : options_.preferredHeight).value_or(measured.preferred),
        (across ? options_.flexibleWidth : options_.flexibleHeight).value_or(measured.flexible),
    };
}

void LayoutElement::MarkDirty() {
    Layout::MarkDirty(sceneObject());
}
