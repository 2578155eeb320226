#pragma once

#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphics/graphic.h"

/// A piece of paper, cut finely enough to bend with its page. Its sprite is stretched over it.
class Paper : public Graphic {
public:
    enum class Edge { Straight, Torn };

    explicit Paper(Sprite sprite = {}, Edge edge = Edge::Straight)
        : sprite_(std::move(sprite)), edge_(edge) {}

    /// Draws a right page's sprite for a left page.
    bool mirrored = false;

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    std::shared_ptr<Texture> texture() const override { return sprite_.texture(); }

private:
    void BuildMesh(Mesh& mesh, const Rect& rect) override;

    Sprite sprite_;
    Edge edge_;
};

/// A page's picture, which is held only while the page shows.
class BookImage final : public Paper {
public:
    explicit BookImage(std::string pathToImage)
        : Paper({}, Edge::Torn), pathToImage_(std::move(pathToImage)) {}

    void SetPageIsShowing(bool showing);

private:
    std::string pathToImage_;
};
