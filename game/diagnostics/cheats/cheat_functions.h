#pragma once

#include "platform/scene/behaviour.h"

namespace Tumo::Debugging {

/// Moves the current child's save to any point of the game, and skips through levels. Without a
/// child it does nothing.
class CheatFunctions final : public Behaviour {
public:
    static constexpr const char* invalidGold = "Invalid amount of gold!";

    /// With every keyword found, and as it stands.
    void CompleteCurrentLevel();
    void SkipLevel();

    /// Rebuilds the save as if so many of the book's words were solved, and goes to the map. It is
    /// the game's next save that writes it.
    void SetNumberOfStarsAquired(int amount);
    /// In sacks. It saves, and goes to the map.
    void AddGold(int amount);
};

}  // namespace Tumo::Debugging
