/*
 * Lays children out in a line and aligns them across it. Measure and Arrange both size each child
 * through MeasureChild; Measure combines the sizes for whoever asks, and Arrange divides the
 * actual room. Along the line, children grow together from their minimum to their preferred size,
 * and what is then left goes to the flexible ones. Across it, each child is sized on its own.
 */
#include "platform/ui/layout/line_layout.h"

#include <algorithm>

#include "platform/ui/layout/fitters.h"

namespace {

LayoutSize EndToEnd(const std::vector<LayoutSize>& sizes, float spacing) {
    // The size is unsigned, so for an empty list size() - 1 would wrap to a huge number.
    const float gaps = sizes.empty() ? 0 : spacing * (sizes.size() - 1);
    LayoutSize total{gaps, gaps, 0};
    for (const LayoutSize& size : sizes) {
        total = {total.min + size.min, total.preferred + size.preferred,
                 total.flexible + size.flexible};
    }
    return total;
}

// Takes the largest of each value separately, so the minimum may come from one child and the
// preferred size from another.
LayoutSize SideBySide(const std::vector<LayoutSize>& sizes) {
    LayoutSize most;
    for (const LayoutSize& size : sizes) {
        most = {std::max(most.min, size.min), std::max(most.preferred, size.preferred),
                std::max(most.flexible, size.flexible)};
    }
    return most;
}

}  // namespace

LineLayout::LineLayout(LayoutAxis direction, const LineOptions& options)
    : LayoutGroup(options.padding, options.alignment),
      direction_(direction),
      spacing_(options.spacing),
      controls_(options.controlsWidth, options.controlsHeight),
      expands_(options.expandsWidth, options.expandsHeight) {}

void LineLayout::SetSpacing(float spacing) {
    spacing_ = spacing;
    MarkDirty();
}

LayoutSize LineLayout::MeasureChild(const UiRect& child, LayoutAxis axis) const {
    // A child whose size is not controlled asks for just what it has: equal minimum and preferred
    // sizes leave it nothing to shrink.
    LayoutSize size{child.size()[axis], child.size()[axis], 0};
    if (controls_[axis]) {
        size = Layout::Measure(child.sceneObject(), axis);
    } else if (const auto fitter = child.Get<ContentFitter>();
               fitter && fitter->isEnabled() && fitter->Fits(axis)) {
        // Its fitter has its turn only after this group.
        size.min = size.preferred = Layout::Measure(child.sceneObject(), axis).preferred;
    }
    // Gives the child a part of the spare room even if its content asks for none.
    if (expands_[axis]) size.flexible = std::max(size.flexible, 1.f);
    return size;
}

LayoutSize LineLayout::Measure(LayoutAxis axis) {
    std::vector<LayoutSize> sizes;
    for (const Ref<UiRect>& child : arrangedChildren()) sizes.push_back(MeasureChild(*child, axis));
    const LayoutSize total = axis == direction_ ? EndToEnd(sizes, spacing_) : SideBySide(sizes);
    const float padded = padding().total()[axis];
    return {total.min + padded, total.preferred + padded, total.flexible};
}

void LineLayout::Arrange(LayoutAxis axis) {
    const std::vector<Ref<UiRect>> children = arrangedChildren();
    std::vector<LayoutSize> sizes;
    for (const Ref<UiRect>& child : children) sizes.push_back(MeasureChild(*child, axis));
    const float room = Room(axis);

    if (axis != direction_) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const bool stretches = controls_[axis] && sizes[i].flexible > 0;
            const float length =
                Math::Clamp(room, sizes[i].min, stretches ? room : sizes[i].preferred);
            if (children[i]) Put(*children[i], axis, AlignedStart(axis, length), length);
        }
        return;
    }

    const LayoutSize total = EndToEnd(sizes, spacing_);
    // How far children get from minimum to preferred: a room of 150 between totals of 100 and 200
    // gives 0.5.
    const float granted = Math::InverseLerp(total.min, total.preferred, room);
    // The spare room for each unit of flexibility: 300 with 200 preferred and a flexible total of
    // 2 gives 50.
    const float share =
        total.flexible > 0 ? std::max(room - total.preferred, 0.f) / total.flexible : 0;
    const float used = Math::Lerp(total.min, total.preferred, granted) + share * total.flexible;
    const float alignment = axis == Across ? this->alignment().x : 1 - this->alignment().y;
    float start = AlignedStart(axis, used);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSize& size = sizes[i];
        const float cell = Math::Lerp(size.min, size.preferred, granted) + share * size.flexible;
        // A child that is not controlled keeps its size and is aligned in its cell: 100 in a cell
        // of 150, centred, begins 25 in.
        const float length = controls_[axis] ? cell : size.preferred;
        if (children[i]) Put(*children[i], axis, start + (cell - length) * alignment, length);
        // Steps by the cell, not the child's length, so the next child begins after any room left
        // in this one.
        start += cell + spacing_;
    }
}
