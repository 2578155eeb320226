#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"

class LevelBuilder;
class Verozero;

/// What stands in a level besides its words and its Verozeros, as the builder sees it. The
/// obstacles implement it, and the level's scene hands it to the builder, which calls it at fixed
/// points of the build: so the same seed still builds the same level.
class ILevelObstacles {
public:
    /// Once the words and vowels lie in place: decides which obstacles stay, and gives them their
    /// vowels. Gives the texts of the bubbles.
    virtual std::vector<std::string> Place(const LevelBuilder& builder) = 0;
    /// The keys of the Verozeros that cages name, before anyone is spawned.
    virtual std::vector<std::string> NamedCaptives() = 0;
    /// Shuts a Verozero that has just been spawned in the cage that names it or, if it may, in a
    /// free one. False if it stays free.
    virtual bool TryCage(const std::string& verozeroKey, const Ref<Verozero>& verozero,
                         bool mayTakeFreeCage, const LevelBuilder& builder) = 0;
    /// Once the seeded draws are over: the plants and spiders show, or stay away.
    virtual void ShowCreatures() = 0;

protected:
    ~ILevelObstacles() = default;
};
