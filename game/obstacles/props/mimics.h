#pragma once

#include "platform/scene/behaviour.h"

class Image;
class SpriteRenderer;

// Behaviours that copy something from another object in every frame.

class MimicLocalTransform final : public Behaviour {
public:
    Ref<SceneObject> targetTransform;

private:
    void OnLateUpdate() override;
};

class MimicSprite final : public Behaviour {
public:
    Ref<SpriteRenderer> spriteToMimic;

private:
    void OnLateUpdate() override;
};

class MimicColor final : public Behaviour {
public:
    Ref<Image> targetImg;

private:
    void OnLateUpdate() override;
};
