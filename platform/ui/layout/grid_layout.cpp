/*
 * Derives the columns and rows of a grid from the number of arranged children, then places each
 * child by its index. Measure and Arrange share ShapeFor and Span, so both reckon with the same
 * grid. Widths must be settled before heights, as the rows can depend on the room across.
 */
#include "platform/ui/layout/grid_layout.h"

#include <algorithm>

GridLayout::GridLayout(const GridOptions& options)
    : LayoutGroup(options.padding, options.alignment),
      cellSize_(options.cellSize),
      spacing_(options.spacing),
      columns_(options.columns) {}

void GridLayout::SetCellSize(Vec2 size) {
    cellSize_ = size;
    MarkDirty();
}

void GridLayout::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    MarkDirty();
}

void GridLayout::SetColumns(int columns) {
    columns_ = columns;
    MarkDirty();
}

glm::ivec2 GridLayout::ShapeFor(int count) const {
    constexpr float slack = 0.01f;
    // Kept above zero, as it divides the room below.
    const float pitch = std::max(cellSize_.x + spacing_.x, slack);
    // The last column has no spacing after it, so the room gets one more: 320 holds three cells of
    // 100 spaced by 10, as 330 / 110 = 3. The slack keeps a rounding error from losing a column.
    const int fitting = static_cast<int>((Room(Across) + spacing_.x + slack) / pitch);
    // At least one column, so that no children give no rows rather than a division by zero.
    const int columns = std::max(std::min(columns_ > 0 ? columns_ : fitting, count), 1);
    return {columns, (count + columns - 1) / columns};
}

float GridLayout::Span(LayoutAxis axis, int cells) const {
    return cells > 0 ? cells * (cellSize_[axis] + spacing_[axis]) - spacing_[axis] : 0;
}

LayoutSize GridLayout::Measure(LayoutAxis axis) {
    const int count = static_cast<int>(arrangedChildren().size());
    const float padded = padding().total()[axis];
    // With free columns, the least is one cell and the preferred width is all cells in one row.
    if (axis == Across && columns_ <= 0) {
        return {Span(axis, std::min(count, 1)) + padded, Span(axis, count) + padded, 0};
    }
    const float length = Span(axis, ShapeFor(count)[axis]) + padded;
    return {length, length, 0};
}

void GridLayout::Arrange(LayoutAxis axis) {
    const std::vector<Ref<UiRect>> children = arrangedChildren();
    const int count = static_cast<int>(children.size());
    const glm::ivec2 shape = ShapeFor(count);
    const float start = AlignedStart(axis, Span(axis, shape[axis]));
    for (int i = 0; i < count; ++i) {
        const int cell = axis == Across ? i % shape.x : i / shape.x;
        const float offset = cell * (cellSize_[axis] + spacing_[axis]);
        if (children[i]) Put(*children[i], axis, start + offset, cellSize_[axis]);
    }
}
