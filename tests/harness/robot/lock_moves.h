#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

class Harness;
class SceneObject;

// What a finger does in the locks.

/// Takes a key and brings its tip to the middle of a keyhole. The finger stays down.
void CarryKey(Harness& harness, const Ref<SceneObject>& key, const Ref<SceneObject>& tip,
              const Ref<SceneObject>& keyhole);

/// Each brings a key to a keyhole, rightly or wrongly, and lets go. False if no such move can be
/// made just now.
bool AnswerPadlock(Harness& harness, bool rightly = true);
bool AnswerSpinnerLock(Harness& harness, bool rightly = true);

/// Leads the writing lock's character to the end of its stroke, or past so many points of it, and
/// lets go. False if there is nothing to trace just now.
bool TraceStroke(Harness& harness, int mostPoints = 1000);
