/*
 * Places particle effects over what another camera sees: a world point becomes pixels, then
 * fractions of the screen, then a point in this layer's space at a fixed depth. Enabling the layer
 * makes it the current one and puts the fire at rest; disabling it gives that up and destroys the
 * other effects.
 */
#include "game/foundation/camera/ui_effect_camera.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/ui_rect.h"

void UIEffectCamera::OnEnable() {
    current = this;
    MoveMagicEffectToStart();
}

void UIEffectCamera::OnDisable() {
    // If another layer was enabled in the meantime, it is the current one and has to stay so.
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
    // A point off the screen is held at its edge: (1.2, 0.5) on a screen of 1000 by 800 becomes
    // the pixel (1000, 400).
    const Vec2 onScreen = glm::clamp(normalizedPosition, 0.f, 1.f) * Screen::size();
    // A layer that its canvas shows edge-on has no place there: the effect stays at its centre.
    const auto place = UiRect::Of(sceneObject())->ScreenToWorld(onScreen);
    // Only x and y come from the place found, or from the centre; the depth is the same for every
    // effect.
    return {Vec2(place.value_or(sceneObject()->position())) + effectOffset, effectDepth};
}

void UIEffectCamera::MoveFireEffect(Vec3 effectPosition) {
    if (!fireEffect) return;
    fireEffect->sceneObject()->SetPosition(effectPosition);
}

void UIEffectCamera::MoveMagicEffectToStart() {
    if (!fireEffect) return;
    // This position is relative to the layer, unlike the one that MoveFireEffect takes.
    fireEffect->sceneObject()->SetLocalPosition(Vec3(startPos, effectDepth));
}

void UIEffectCamera::KillAllChildren() {
    for (const Ref<SceneObject>& child : sceneObject()->children()) {
        // Without a fire effect, no child is spared.
        if (!fireEffect || child != fireEffect->sceneObject()) child->Destroy();
    }
}
