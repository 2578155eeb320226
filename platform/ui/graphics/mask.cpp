/*
 * Invalidates the canvas contents whenever a mask is enabled or disabled.
 */
#include "platform/ui/graphics/mask.h"

#include "platform/ui/canvas_contents.h"

void Mask::OnEnable() {
    uiRect();
    detail::CanvasContents::Invalidate();
}

void Mask::OnDisable() {
    detail::CanvasContents::Invalidate();
}
