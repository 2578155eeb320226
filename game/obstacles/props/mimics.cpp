#include "game/obstacles/props/mimics.h"

#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphics/image.h"

void MimicLocalTransform::OnLateUpdate() {
    if (!targetTransform) return;
    sceneObject()->SetLocalPosition(targetTransform->localPosition());
    sceneObject()->SetLocalScale(targetTransform->localScale());
    sceneObject()->SetLocalRotation(targetTransform->localRotation());
}

void MimicSprite::OnLateUpdate() {
    if (spriteToMimic) Get<SpriteRenderer>()->SetSprite(spriteToMimic->sprite());
}

void MimicColor::OnLateUpdate() {
    if (targetImg) Get<Image>()->SetColor(targetImg->color());
}
