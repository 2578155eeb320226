#pragma once

#include <functional>

#include "game/foundation/suspension/quick_suspend_base.h"

class ParticleEmitter;
struct Touch;

/// Says "touch here" with sparkles, which end in a burst when the child does. They vanish while
/// the game is suspended.
class IndicationHelper final : public QuickSuspendBase {
public:
    static constexpr bool copyable = true;

    /// The object of a collider, or a UI element. With none, only EndEffect ends it.
    Ref<SceneObject> touchObject;
    /// What cheers the touch, if anything does.
    std::function<void()> cheer;
    float startDelay = 0;

    /// Those on its own object, unless others have been set.
    const Ref<ParticleEmitter>& indicationParticle();
    void SetIndicationParticle(Ref<ParticleEmitter> particles) {
        particles_ = std::move(particles);
    }

    void IndicatorTouched();
    void EndEffect();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSuspended() override;
    void OnUnsuspend() override;

    void OnTouchStart(const Touch& touch);
    void PlayUnlessTouched();

    Ref<ParticleEmitter> particles_;
    bool objectTouched_ = false;
};

/// Adds a child with the game's sparkles, in a ring about 2 world units across, which watches the
/// parent. Scale the child to fit.
Ref<IndicationHelper> AddTapHint(const Ref<SceneObject>& parent);
/// The same on a canvas, about 140 units across.
Ref<IndicationHelper> AddUiTapHint(const Ref<SceneObject>& parent);
/// Has the frames behind a cover that hides the scene load the art of a tap hint that will be
/// scaled so, and make its drawing ready, for a hint that comes in at a moment's notice.
void KeepTapHintReady(SceneObject& object, float scale);
