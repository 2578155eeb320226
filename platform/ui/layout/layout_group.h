#pragma once

#include <vector>

#include "platform/ui/layout/layout.h"

/// The base of the components that arrange their object's active children.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    const Margins& padding() const { return padding_; }
    void SetPadding(const Margins& padding);
    /// Where the children gather when there is room to spare: one of the Anchors.
    Vec2 alignment() const { return alignment_; }
    void SetAlignment(Vec2 alignment);

    /// Whether it sets its children's sizes along an axis, as well as their places.
    virtual bool ControlsSize(LayoutAxis) const { return true; }

protected:
    LayoutGroup(const Margins& padding, Vec2 alignment)
        : padding_(padding), alignment_(alignment) {}

    std::vector<Ref<UiRect>> arrangedChildren() const;
    /// The rectangle's length within the padding.
    float Room(LayoutAxis axis) const;
    /// Where something of this length begins when aligned, from the padding's left or top.
    float AlignedStart(LayoutAxis axis, float length) const;
    void Put(UiRect& child, LayoutAxis axis, float start, float length) const;

private:
    void OnChildrenChanged() override { MarkDirty(); }

    Margins padding_;
    Vec2 alignment_;
};
