/*
 * Keeps a list of sprites with the widths they will be shown at, and adds them to the draw list
 * only while that is hidden. Keep and KeepPicturesUnder fill the list, and Draw goes through it,
 * placing every picture at the camera's x and y. DrawAt builds them one after another in a single
 * shared mesh, which it must empty each time.
 */
#include "platform/render/unseen_art.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

void UnseenArt::Keep(Sprite sprite, Showing showing) {
    kept_.push_back({std::move(sprite), std::move(showing)});
}

void UnseenArt::KeepPicturesUnder(const SceneObject& object) {
    for (const Ref<SpriteRenderer>& renderer :
         object.GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        if (!renderer->sprite()) continue;
        // A negative scale mirrors the object, yet the width must stay positive: size 2 at scale
        // -1.5 gives 3.
        Keep(renderer->sprite(),
             std::abs(renderer->size().x * renderer->sceneObject()->worldScale().x));
    }
}

Rect UnseenArt::bounds() const {
    const Vec2 at = sceneObject()->position2D();
    return {at, at};
}

bool UnseenArt::IsSeenBy(const Camera& camera) const {
    return camera.cullingMask.Has(sceneObject()->layer());
}

void UnseenArt::Draw(DrawList& list) {
    if (!list.isHidden() || !list.camera()) return;
    // Where the camera looks, at the size that the scene shows it; and what grows from nothing at
    // a pixel's width too, which takes every halving of its art.
    const Vec3 camera = list.camera()->sceneObject()->position();
    const Vec3 at(camera.x, camera.y, 0);
    const float pixel = list.UnitsPerPixel(at);
    for (const Kept& kept : kept_) {
        DrawAt(list, kept, at, kept.showing.width);
        if (kept.showing.fromNothing) DrawAt(list, kept, at, pixel);
    }
}

void UnseenArt::DrawAt(DrawList& list, const Kept& kept, Vec3 at, float width) {
    const Vec2 size = kept.sprite.bounds().size();
    // An empty sprite has no size, and leaving here also keeps the next line from dividing by
    // zero.
    if (size.x <= 0) return;
    // The height keeps the sprite's proportions: width 3 for a sprite of 2 by 1 gives half = (1.5,
    // 0.75).
    const Vec2 half = Vec2(width, width * size.y / size.x) / 2.f;
    mesh_.Clear();
    kept.sprite.AddTo(mesh_, {-half, half}, Color::white);
    list.Add(mesh_, glm::translate(Mat4(1), at), kept.sprite.texture(), Color::white,
             &kept.showing.material);
}
