#pragma once

#include "platform/ui/layout/layout.h"

/// Sizes its rectangle, about the pivot, to what its label, image or layout group prefers.
class ContentFitter final : public LayoutController {
public:
    static constexpr bool copyable = true;

    enum class Fit { Width, Height, Both };

    explicit ContentFitter(Fit fit = Fit::Both) : fit_(fit) {}

    bool Fits(LayoutAxis axis) const { return fit_ != (axis == Across ? Fit::Height : Fit::Width); }

private:
    void Arrange(LayoutAxis axis) override;

    Fit fit_;
};

/// Keeps its rectangle at a ratio of width to height.
class AspectFitter final : public LayoutController {
public:
    static constexpr bool copyable = true;

    enum class Mode { None, FitInParent, CoverParent, HeightFromWidth, WidthFromHeight };

    explicit AspectFitter(float ratio = 1, Mode mode = Mode::FitInParent)
        : ratio_(ratio), mode_(mode) {}

    float ratio() const { return ratio_; }
    /// While it is not a positive number, the rectangle is left alone.
    void SetRatio(float ratio);
    Mode mode() const { return mode_; }
    void SetMode(Mode mode);

private:
    void Arrange(LayoutAxis axis) override;

    float ratio_;
    Mode mode_;
};
