#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

/// Makes the renderers on its object and below sort among themselves, and be drawn together at this
/// group's own layer and order. So two creatures that overlap do not mix their eyes and legs.
class SortingGroup : public Renderer {
public:
    static constexpr bool copyable = true;

    explicit SortingGroup(int order = 0) { sortingOrder = order; }

    Rect bounds() const override { return Rect::FromCenter(sceneObject()->position2D(), {}); }
    /// Each member answers for itself.
    bool IsSeenBy(const Camera&) const final { return true; }

    /// Called before the members are drawn, and `Finish` after them.
    void Draw(DrawList&) override {}
    virtual void Finish(DrawList&) {}

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// A sorting group whose members show only where its sprite is opaque. The sprite itself is not
/// drawn.
class SpriteMask final : public SortingGroup {
public:
    explicit SpriteMask(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    Sprite sprite;

    Rect bounds() const override;
    void Draw(DrawList& list) override;
    void Finish(DrawList& list) override;
};
