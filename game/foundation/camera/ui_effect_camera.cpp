#include "game/foundation/camera/ui_effect_camera.h"

#include "platform/render/camera.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/screen.h"

void UIEffectCamera::OnEnable() {
    current = this;
    MoveMagicEffectToStart();
}

void UIEffectCamera::OnDisable() {
    if (current == this) current = nullptr;
    KillAllChildren();
}

Vec3 UIEffectCamera::TranslateFromCameraToCamera(Vec3 worldPosition,
                                                 const Camera& fromCamera) const {
    return TranslateScreenPositionToEffectPosition(
        NormaliseScreenPosition(fromCamera.WorldToScreen(worldPosition)));
}

Vec2 UIEffectCamera::NormaliseScreenPosition(Vec2 screenPosition) {
    return screenPosition / Screen::size();
}

Vec3 UIEffectCamera::TranslateScreenPositionToEffectPosition(Vec2 normalizedPosition) const {
    const Vec2 extents = Get<Camera>()->orthographicSize * Vec2(Screen::aspect(), 1);
    const Vec2 inView = glm::mix(-extents, extents, glm::clamp(normalizedPosition, 0.f, 1.f));
    return {sceneObject()->position2D() + inView + effectOffset, effectDepth};
}

void UIEffectCamera::MoveFireEffect(Vec3 effectPosition) {
    if (!fireEffect) return;
    fireEffect->sceneObject()->SetPosition(effectPosition);
}

void UIEffectCamera::MoveMagicEffectToStart() {
    if (!fireEffect) return;
    fireEffect->sceneObject()->SetLocalPosition(Vec3(startPos, effectDepth));
}

void UIEffectCamera::KillAllChildren() {
    for (const Ref<SceneObject>& child : sceneObject()->children()) {
        if (!fireEffect || child != fireEffect->sceneObject()) child->Destroy();
    }
}
