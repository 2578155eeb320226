#pragma once

#include "platform/scene/behaviour.h"

class PlateLock;

/// Plays the padlock by itself, over and over, to see how the reading progression moves. It waits
/// where there are no locks. The results go into the child's save like any others.
class CageAI final : public Behaviour {
public:
    /// In percent, for each attempt.
    float chanceToWin = 60;

private:
    void OnStart() override { StartRoutine(Play()); }
    Routine Play();
    void Attempt(PlateLock& padlock) const;
};
