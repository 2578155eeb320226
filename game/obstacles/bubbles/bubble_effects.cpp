/*
 * Holds three independent behaviours for the look and the physics of bubbles. The camera
 * controller takes the bubble layer away from its parent camera, draws it into a texture and keeps
 * that texture and its film fitted to the parent's view. The foam fleck sets itself up once and
 * then removes itself, and the unstick behaviour checks its point at each physics step.
 */
#include "game/obstacles/bubbles/bubble_effects.h"

#include "game/foundation/layers.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/tween/tween.h"

namespace {
constexpr float foamSeconds = 1;
}

void BubbleCameraController::OnStart() {
    parentCamera_ = sceneObject()->parent()->Get<Camera>();
    const auto camera = Get<Camera>();
    camera->cullingMask = LayerMask::Of(Layers::BUBBLE);
    camera->backgroundColor = Color::clear;
    camera->depth = parentCamera_->depth - 1;
    // Otherwise the parent would draw the bubbles themselves as well as the film. The film must be
    // on another layer, or the parent would not draw it either.
    parentCamera_->cullingMask = parentCamera_->cullingMask & ~camera->cullingMask;
}

void BubbleCameraController::OnLateUpdate() {
    const auto camera = Get<Camera>();
    const auto film = sceneObject()->child(0)->Get<SpriteRenderer>();
    // At least one pixel each way, however small the view or the resolution. A new texture is made
    // only when this size changes.
    const glm::ivec2 pixels = glm::max(parentCamera_->pixelSize() * resolution, 1.f);
    if (auto& texture = camera->targetTexture;
        !texture || pixels != glm::ivec2(texture->width(), texture->height())) {
        texture = Texture::Create(pixels.x, pixels.y);
        film->SetSprite(Sprite::FromTexture(texture));
    }
    camera->orthographicSize = parentCamera_->orthographicSize;
    // The orthographic size is half the view's height: a size of 5 with an aspect of 1.5 gives a
    // film of 15 by 10.
    film->SetSize(Vec2(parentCamera_->aspect(), 1) * 2.f * camera->orthographicSize);
}

void BubbleBurstParticle::OnStart() {
    const auto picture = Get<SpriteRenderer>();
    picture->SetAlpha(static_cast<float>(Random::Range(10, 128)) / 255);
    sceneObject()->SetLocalScale(Random::Range(0.1f, 0.5f));
    Tween::Fade(picture, 0, foamSeconds).SetEase(Ease::Linear);
    sceneObject()->DestroyAfter(foamSeconds);
}

void JellyPointUnstick::OnCreate() {
    QuickSuspendBase::OnCreate();
    body_ = Get<Body>();
}

void JellyPointUnstick::OnPhysicsStep() {
    // One that sleeps has not moved into anything since it was last looked at.
    if (isSuspended() || (body_ && body_->isSleeping())) return;
    // The centre must be the first child of the point's parent.
    const Vec2 center = sceneObject()->parent()->child(0)->position2D();
    if (Physics::Linecast(sceneObject()->position2D(), center, LayerMask::Of(Layers::GROUND_LAYER)))
        sceneObject()->SetPosition(center);
}
