#pragma once

#include <vector>

#include "platform/core/curve.h"
#include "platform/core/math.h"
#include "platform/scene/behaviour.h"

class UiRect;

namespace Quillnest::Views::Spinners {

/// Keeps a few items moving, each to the next one's place. The places are the anchors that the
/// items have to begin with.
class Spinner final : public Behaviour {
public:
    std::vector<Ref<UiRect>> items;
    /// Of one move and of the rest after it, in seconds.
    float duration = 0.5f;
    float pause = 0.1f;
    bool loop = true;
    Curve ease = Curve::EaseInOut(0, 1);

private:
    struct Slot {
        Vec2 anchorMin;
        Vec2 anchorMax;
    };

    void OnCreate() override;
    void OnEnable() override { StartRoutine(Play()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine Play();
    Routine Move(Ref<UiRect> item, Slot target);

    std::vector<Slot> slots_;
    std::size_t iteration_ = 0;
};

}  // namespace Quillnest::Views::Spinners
