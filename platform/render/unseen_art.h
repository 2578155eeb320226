#pragma once

#include <utility>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

/// Pictures that a scene shows at a moment's notice, such as the sparks of a burst, drawn only
/// where nobody sees them: behind a cover that hides the scene their art is loaded, and their way
/// of being drawn made ready, so that the frame that first shows them waits for neither.
///
///     managers->Add<UnseenArt>()->Keep("level/effects/puff", 1.1f);
class UnseenArt final : public Renderer {
public:
    /// How a picture is shown.
    struct Showing {
        /// The largest, in world units; the height follows the sprite.
        float width = 0;
        /// Whether it grows from nothing, or shrinks to it, and so is shown at every size below
        /// that: its art is then loaded with every halving.
        bool fromNothing = false;
        /// What draws it, if not the plain shader.
        Material material;
    };

    /// `width` is the largest that it is shown at, in world units; the height follows the sprite.
    void Keep(Sprite sprite, float width) { Keep(std::move(sprite), {.width = width}); }
    void Keep(Sprite sprite, Showing showing);
    /// The sprites of the renderers under the object, at the size that they are shown at now, such
    /// as those of a creature that comes in once the scene is seen, switched off until then.
    void KeepPicturesUnder(const SceneObject& object);

    Rect bounds() const override;
    /// Wherever the camera looks, on the object's layer: it is drawn behind a cover or not at all.
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawList& list) override;

private:
    struct Kept {
        Sprite sprite;
        Showing showing;
    };

    void DrawAt(DrawList& list, const Kept& kept, Vec3 at, float width);

    std::vector<Kept> kept_;
    Mesh mesh_;
};
