/*
 * Holds a sprite with the ways to fit and fill it, and turns them into a mesh for the base
 * graphic. The setters store a value and ask for a redraw; BuildMesh later reads what they stored.
 * PictureRect decides where the picture lies for both the mesh and the alpha hit test, so that the
 * two agree.
 */
#include "platform/ui/graphics/image.h"

#include <algorithm>

Image::Image(Sprite sprite, Color color) : sprite_(std::move(sprite)) {
    // Only here does a border choose the type: SetSprite keeps the type that is set.
    if (sprite_ && sprite_.border() != Vec4{}) type_ = Type::Sliced;
    SetColor(color);
}

void Image::SetSprite(Sprite sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    Redraw();
    // The preferred size comes from the sprite, so the layout must hear of a new one.
    Layout::MarkDirty(sceneObject());
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
    SetSprite(texture ? Sprite::FromTexture(std::move(texture)) : Sprite());
}

std::shared_ptr<Texture> Image::texture() const {
    return sprite_ ? sprite_.texture() : nullptr;
}

void Image::SetType(Type type) {
    type_ = type;
    Redraw();
}

void Image::SetFill(const Sprite::Fill& fill) {
    fill_ = fill;
    // Goes on through SetFillAmount, which clamps the amount to 0 to 1, switches the type and
    // redraws.
    SetFillAmount(fill.amount);
}

void Image::SetFillAmount(float amount) {
    fill_.amount = Math::Clamp01(amount);
    SetType(Type::Filled);
}

void Image::SetPreservesAspect(bool preserves) {
    preservesAspect_ = preserves;
    Redraw();
}

void Image::SetBorderScale(float scale) {
    borderScale_ = scale;
    Redraw();
}

void Image::SetOverhang(const Margins& overhang) {
    overhang_ = overhang;
    Redraw();
}

void Image::SetNativeSize() {
    if (sprite_) uiRect()->SetSize(sprite_.size());
}

bool Image::IsHitAt(Vec2 point) const {
    if (alphaHitThreshold <= 0 || !sprite_) return Graphic::IsHitAt(point);
    const Rect picture = PictureRect(uiRect()->rect());
    if (!picture.Contains(point)) return false;
    // Where the point lies within the picture: with x from 100 to 300, a point at 150 gives 0.25.
    const Vec2 fraction(Math::InverseLerp(picture.min.x, picture.max.x, point.x),
                        Math::InverseLerp(picture.min.y, picture.max.y, point.y));
    return sprite_.AlphaAt(fraction) >= alphaHitThreshold;
}

LayoutSize Image::Measure(LayoutAxis axis) {
    if (!sprite_) return {};
    if (type_ != Type::Sliced) return {.preferred = sprite_.size()[axis]};
    const Vec4 border = sprite_.border();
    // The borders on opposite sides are two indices apart: 10 and 20 at a scale of 2 ask for 60.
    return {.preferred = (border[axis] + border[axis + 2]) * borderScale_};
}

void Image::BuildMesh(Mesh& mesh, const Rect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    switch (type_) {
        case Type::Simple: sprite_.AddTo(mesh, PictureRect(rect), {}); break;
        case Type::Sliced: sprite_.AddSlicedTo(mesh, PictureRect(rect), {}, borderScale_); break;
        case Type::Filled: sprite_.AddFilledTo(mesh, PictureRect(rect), {}, fill_); break;
    }
}

Rect Image::PictureRect(Rect rect) const {
    rect = overhang_.Outside(rect);
    if (!preservesAspect_ || !sprite_ || type_ == Type::Sliced) return rect;
    // The smaller scale lets the whole sprite fit: 50 by 50 in 200 by 100 has scales 4 and 2, and
    // becomes 100 by 100.
    const Vec2 scale = rect.size() / sprite_.size();
    return Rect::FromCenter(rect.center(), sprite_.size() * std::min(scale.x, scale.y));
}
