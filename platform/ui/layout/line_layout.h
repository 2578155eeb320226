#pragma once

#include "platform/ui/layout/layout_group.h"

struct LineOptions {
    float spacing = 0;
    Margins padding;
    Vec2 alignment = Anchors::center;
    /// Whether children get the size that they ask for. Otherwise they keep their own.
    bool controlsWidth = true;
    bool controlsHeight = true;
    /// Whether all children share the spare room, as if each were flexible.
    bool expandsWidth = false;
    bool expandsHeight = false;
};

/// The base of RowLayout and ColumnLayout. Children get their minimum size first, then their
/// preferred size as far as it goes, and the flexible ones share the rest.
class LineLayout : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);

    bool ControlsSize(LayoutAxis axis) const override { return controls_[axis]; }
    LayoutSize Measure(LayoutAxis axis) override;

protected:
    LineLayout(LayoutAxis direction, const LineOptions& options);

private:
    void Arrange(LayoutAxis axis) override;
    LayoutSize MeasureChild(const UiRect& child, LayoutAxis axis) const;

    LayoutAxis direction_;
    float spacing_;
    glm::bvec2 controls_;
    glm::bvec2 expands_;
};

/// Lines its children up from left to right.
class RowLayout final : public LineLayout {
public:
    static constexpr bool copyable = true;
    explicit RowLayout(const LineOptions& options = {}) : LineLayout(Across, options) {}
};

/// Lines its children up from top to bottom.
class ColumnLayout final : public LineLayout {
public:
    static constexpr bool copyable = true;
    explicit ColumnLayout(const LineOptions& options = {}) : LineLayout(Down, options) {}
};
