#include "platform/render/unseen_art.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

void UnseenArt::Keep(Sprite sprite, float width) {
    kept_.push_back({std::move(sprite), width});
}

void UnseenArt::KeepPicturesUnder(const SceneObject& object) {
    for (const Ref<SpriteRenderer>& renderer :
         object.GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        if (!renderer->sprite()) continue;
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
    // Where the camera looks, at the size that the scene shows it.
    const Vec3 at = list.camera()->sceneObject()->position();
    for (const Kept& kept : kept_) {
        const Vec2 size = kept.sprite.bounds().size();
        if (size.x <= 0) continue;
        const Vec2 half = Vec2(kept.width, kept.width * size.y / size.x) / 2.f;
        mesh_.Clear();
        kept.sprite.AddTo(mesh_, {-half, half}, Color::white);
        list.Add(mesh_, glm::translate(Mat4(1), Vec3(at.x, at.y, 0)), kept.sprite.texture());
    }
}
