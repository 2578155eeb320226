#pragma once

#include "platform/ui/layout/layout_group.h"

struct GridOptions {
    Vec2 cellSize{100};
    Vec2 spacing{};
    /// 0 for as many as fit.
    int columns = 0;
    Margins padding;
    Vec2 alignment = Anchors::center;
};

/// Puts its children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    static constexpr bool copyable = true;

    explicit GridLayout(const GridOptions& options = {});

    Vec2 cellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size);
    Vec2 spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);
    int columns() const { return columns_; }
    void SetColumns(int columns);

    LayoutSize Measure(LayoutAxis axis) override;

private:
    void Arrange(LayoutAxis axis) override;
    /// The columns and rows that this many children take.
    glm::ivec2 ShapeFor(int count) const;
    float Span(LayoutAxis axis, int cells) const;

    Vec2 cellSize_;
    Vec2 spacing_;
    int columns_;
};
