#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class Image;
class SpriteRenderer;

// Behaviours that copy something from another object. A piece whose parts must look like each
// other has each part copy from one, and one manager drive the copying of them all in every frame.

/// Copies the local position, scale and rotation of another object to its own, when told to.
class MimicLocalTransform final : public Behaviour {
public:
    Ref<SceneObject> targetTransform;

    void UpdateTransformMimic();
};

/// Has every MimicLocalTransform of its list copy, in every frame.
class MimicLocalTransformManager final : public Behaviour {
public:
    std::vector<Ref<MimicLocalTransform>> transformMimics;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
};

/// Shows the sprite of another renderer on its own, when told to.
class MimicSprite final : public Behaviour {
public:
    /// Its object's own, taken when it is created.
    Ref<SpriteRenderer> currentSprite;
    Ref<SpriteRenderer> spriteToMimic;

    void UpdateSpriteMimic();

private:
    void OnCreate() override;
};

/// Has every MimicSprite of its list copy, in every frame.
class MimicSpriteManager final : public Behaviour {
public:
    std::vector<Ref<MimicSprite>> spriteMimics;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
};

/// Gives its object's image the colour of another, in every frame by itself.
class MimicColor final : public Behaviour {
public:
    Ref<Image> targetImg;

private:
    void OnLateUpdate() override;
};
