#pragma once

#include <optional>

#include "platform/render/sprite.h"
#include "platform/render/tinted_renderer.h"

/// Shows a sprite in the world, with its pivot at the object.
///
///     tree->Add<SpriteRenderer>("forest/tree", -10);
class SpriteRenderer final : public TintedRenderer {
public:
    /// How the picture is brought to a size other than its own.
    enum class Mode { Stretched, Sliced, Tiled };

    explicit SpriteRenderer(Sprite sprite = {}, int order = 0);

    /// Nothing is drawn while it is empty.
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite);

    /// Mirror it about the pivot, leaving children and colliders alone.
    bool flipX = false;
    bool flipY = false;

    /// In local units. The sprite's own until one is set.
    Vec2 size() const { return size_.value_or(sprite_.bounds().size()); }
    void SetSize(Vec2 size, Mode mode = Mode::Stretched);

    /// Shows only a share of the picture, stretched whatever the mode.
    const Sprite::Fill& fill() const { return fill_; }
    void SetFill(const Sprite::Fill& fill);

    Rect localBounds() const;
    Rect bounds() const override;
    void Draw(DrawList& list) override;

private:
    void Reshape();

    Sprite sprite_;
    std::optional<Vec2> size_;
    Mode mode_ = Mode::Stretched;
    Sprite::Fill fill_;
    Rect rect_;  // Before flipping.
    Mesh mesh_;  // Built when it is first drawn.
};
