#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/layout/layout.h"

/// A sprite on a canvas; without one, a rectangle of plain colour.
class Image final : public Graphic, public ILayoutSource {
public:
    static constexpr bool copyable = true;

    enum class Type { Simple, Sliced, Filled };

    /// A sprite that has a border begins sliced.
    explicit Image(Sprite sprite = {}, Color color = {});

    /// Above 0, a finger hits it only where the sprite is at least this opaque.
    float alphaHitThreshold = 0;

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    /// Shows all of a texture, such as a video's or a downloaded picture. Null shows none.
    void SetTexture(std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> texture() const override;

    Type type() const { return type_; }
    void SetType(Type type);

    /// Setting either makes the image Filled.
    const Sprite::Fill& fill() const { return fill_; }
    void SetFill(const Sprite::Fill& fill);
    float fillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount);

    /// Whether an unsliced sprite keeps its shape, centred in the rectangle.
    bool preservesAspect() const { return preservesAspect_; }
    void SetPreservesAspect(bool preserves);

    /// Scales the border of a sliced sprite.
    float borderScale() const { return borderScale_; }
    void SetBorderScale(float scale);

    /// How far the picture reaches beyond the rectangle, for a sprite that has a shadow round it.
    void SetOverhang(const Margins& overhang);

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    bool IsHitAt(Vec2 point) const override;
    LayoutSize Measure(LayoutAxis axis) override;

private:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;
    Rect PictureRect(Rect rect) const;

    Sprite sprite_;
    Type type_ = Type::Simple;
    Sprite::Fill fill_;
    bool preservesAspect_ = false;
    float borderScale_ = 1;
    Margins overhang_;
};
