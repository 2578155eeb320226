#pragma once

#include "game/foundation/actor_index.h"
#include "platform/core/event.h"

/// Leads the game from one place to the next.
class GameMaster final {
public:
    /// A scene has loaded, and this Verozero has come along from the map as its guest.
    static inline Event<ActorIndex> OnVisitEvent;
};
