/*
 * Sizes a rectangle from its content or by a fixed ratio, each time a layout pass calls Arrange.
 */
#include "platform/ui/layout/fitters.h"

#include <cmath>

void ContentFitter::Arrange(LayoutAxis axis) {
    if (!Fits(axis)) return;
    const float length = Layout::Measure(sceneObject(), axis).preferred;
    if (axis == Across) {
        uiRect()->SetWidth(length);
    } else {
        uiRect()->SetHeight(length);
    }
}

void AspectFitter::SetRatio(float ratio) {
    if (ratio == ratio_) return;
    ratio_ = ratio;
    MarkDirty();
}

void AspectFitter::SetMode(Mode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    MarkDirty();
}

// Ignores the axis and so runs in both passes: a width taken from the height follows it in the
// second.
void AspectFitter::Arrange(LayoutAxis) {
    if (!std::isfinite(ratio_) || ratio_ <= 0) return;
    UiRect& rect = *uiRect();
    if (mode_ == Mode::HeightFromWidth) rect.SetHeight(rect.width() / ratio_);
    if (mode_ == Mode::WidthFromHeight) rect.SetWidth(rect.height() * ratio_);
    if ((mode_ != Mode::FitInParent && mode_ != Mode::CoverParent) || !rect.parent()) return;

    const Vec2 room = rect.parent()->size();
    // In a room of 400 by 200 at ratio 1, fitting takes the height and gives 200 by 200; covering
    // takes the width and gives 400 by 400.
    const bool takesHeight = (room.y * ratio_ < room.x) == (mode_ == Mode::FitInParent);
    const Vec2 size = takesHeight ? Vec2(room.y * ratio_, room.y) : Vec2(room.x, room.x / ratio_);
    // Stretched, so that it is resized, and thus fitted again, whenever its parent is.
    rect.SetPlace({Anchors::bottomLeft, Anchors::topRight, rect.pivot(), {}, size - room});
}
