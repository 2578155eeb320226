#pragma once

#include <array>
#include <vector>

#include "game/foundation/suspension/quick_suspend_base.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

class SpriteRenderer;

namespace Tamrion::Spider {

/// Wiggles a spider's legs, closes its hands, and shows in its eyes how it feels.
class SpiderAnimation final : public QuickSuspendBase {
public:
    enum class Mood { Alert, Safe, Scared, Sleepy };

    struct MoodProperties {
        Mood mood;
        Sprite eyes;
        /// Of the legs.
        float animationSpeed = 1;
    };

    /// The first of each is the hand.
    std::array<Ref<SceneObject>, 3> leftLegs, rightLegs;
    std::vector<MoodProperties> moodProperties;
    Ref<SpriteRenderer> eyes;

    void SetMood(Mood mood);
    /// Closes the hands a little further round something of this width.
    void HoldOnToObject(float width);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnSuspended() override;
    void OnUnsuspend() override;
    void SubscribeAnimations();

    std::array<Tween, 4> legAnimations_;
};

}  // namespace Tamrion::Spider
