/*
 * Keeps a rectangle and a mesh for a sprite and hands the mesh to the draw list with the object's
 * matrix, tint and material. The setters for sprite, size and fill end in Reshape, which works out
 * the rectangle and empties the mesh, and Draw fills an empty mesh again. Tint and mirroring go in
 * at draw time, so changing them rebuilds nothing.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/draw_list.h"

SpriteRenderer::SpriteRenderer(Sprite sprite, int order) {
    sortingOrder = order;
    SetSprite(std::move(sprite));
}

void SpriteRenderer::SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    Reshape();
}

void SpriteRenderer::SetSize(Vec2 size, Mode mode) {
    size_ = size;
    mode_ = mode;
    Reshape();
}

void SpriteRenderer::SetFill(const Sprite::Fill& fill) {
    fill_ = fill;
    Reshape();
}

void SpriteRenderer::Reshape() {
    // A size of 2 by 4 with the pivot at (0.5, 0) gives (-1, 0) to (1, 4).
    rect_ = Rect::FromCorner(-sprite_.pivot() * size(), size());
    mesh_.Clear();
}

Rect SpriteRenderer::localBounds() const {
    // Mirroring swaps the edges as well as their signs, or min would pass max: -1 to 3 becomes -3
    // to 1.
    return {{flipX ? -rect_.max.x : rect_.min.x, flipY ? -rect_.max.y : rect_.min.y},
            {flipX ? -rect_.min.x : rect_.max.x, flipY ? -rect_.min.y : rect_.max.y}};
}

Rect SpriteRenderer::bounds() const {
    return localBounds().Transformed(sceneObject()->localToWorld());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite_) return;
    if (mesh_.vertices.empty()) {
        if (fill_.amount < 1) {
            sprite_.AddFilledTo(mesh_, rect_, Color::white, fill_);
        } else if (mode_ == Mode::Sliced) {
            sprite_.AddSlicedTo(mesh_, rect_, Color::white, 1 / Sprite::unitsPerWorldUnit);
        } else if (mode_ == Mode::Tiled) {
            sprite_.AddTiledTo(mesh_, rect_, Color::white, sprite_.bounds().size());
        } else {
            sprite_.AddSmoothTo(mesh_, rect_, Color::white);
        }
    }
    Mat4 toWorld = sceneObject()->localToWorld();
    if (flipX) toWorld[0] = -toWorld[0];
    if (flipY) toWorld[1] = -toWorld[1];
    list.Add(mesh_, toWorld, sprite_.texture(), color(), &material);
}
