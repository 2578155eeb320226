#pragma once

#include "platform/scene/behaviour.h"

/// Tells the parent, in their language, what the save store has to say: a save that was mended or
/// lost, or progress that cannot be kept. It waits for any other dialog to close, and a single tap
/// anywhere passes it, so that a child is never held up. It lasts for the whole run.
class SaveNoticeTeller final : public Behaviour {
public:
    /// Once, whichever scene asks first.
    static void Create();

private:
    void OnUpdate() override;
};
