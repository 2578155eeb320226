/*
 * Builds the mesh only when it is asked for and the rectangle differs from the one in builtFor_,
 * which Redraw empties to force this. Enabling and disabling invalidate the canvas's contents and
 * mark the layout dirty.
 */
#include "platform/ui/graphics/graphic.h"

#include "platform/render/draw_list.h"
#include "platform/ui/canvas_contents.h"
#include "platform/ui/layout/layout.h"

const Mesh& Graphic::mesh() {
    const Rect rect = uiRect()->rect();
    if (builtFor_ != rect) {
        mesh_.Clear();
        BuildMesh(mesh_, rect);
        meshBounds_ = mesh_.bounds();
        builtFor_ = rect;
    }
    return mesh_;
}

bool Graphic::MayShowWithin(const Rect& bounds) {
    // Called for its effect: it brings meshBounds_ up to date.
    mesh();
    return meshBounds_.Transformed(sceneObject()->localToWorld()).Overlaps(bounds);
}

void Graphic::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
    if (!mesh().indices.empty()) list.Add(mesh_, toWorld, texture(), color_ * tint, &material);
}

void Graphic::OnEnable() {
    uiRect();
    detail::CanvasContents::Invalidate();
    Layout::MarkDirty(sceneObject());
}

void Graphic::OnDisable() {
    detail::CanvasContents::Invalidate();
    Layout::MarkDirty(sceneObject());
}
