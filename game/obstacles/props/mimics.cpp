#include "game/obstacles/props/mimics.h"

#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphics/image.h"

void MimicLocalTransform::UpdateTransformMimic() {
    if (!targetTransform) return;
    sceneObject()->SetLocalPosition(targetTransform->localPosition());
    sceneObject()->SetLocalScale(targetTransform->localScale());
    sceneObject()->SetLocalRotation(targetTransform->localRotation());
}

// A manager with nothing to drive costs nothing from its start on.
void MimicLocalTransformManager::OnCreate() {
    if (transformMimics.empty()) SetEnabled(false);
}

// Late, so that the copies see where the targets' animations and bodies have left them.
void MimicLocalTransformManager::OnLateUpdate() {
    for (const auto& mimic : transformMimics) {
        if (mimic) mimic->UpdateTransformMimic();
    }
}

void MimicSprite::OnCreate() {
    currentSprite = Get<SpriteRenderer>();
}

void MimicSprite::UpdateSpriteMimic() {
    if (spriteToMimic && currentSprite) currentSprite->SetSprite(spriteToMimic->sprite());
}

void MimicSpriteManager::OnCreate() {
    if (spriteMimics.empty()) SetEnabled(false);
}

void MimicSpriteManager::OnLateUpdate() {
    for (const auto& mimic : spriteMimics) {
        if (mimic) mimic->UpdateSpriteMimic();
    }
}

void MimicColor::OnLateUpdate() {
    if (targetImg) Get<Image>()->SetColor(targetImg->color());
}
