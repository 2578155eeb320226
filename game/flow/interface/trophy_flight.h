#pragma once

#include "platform/core/ref.h"

class SceneObject;
class Trophy;

/// Shows the trophy off, whirls it to the troll, and saves that he has it. The blocker covers the
/// screen meanwhile.
void GiveTrophyToTroll(Ref<Trophy> trophy, Ref<SceneObject> inputBlocker);
