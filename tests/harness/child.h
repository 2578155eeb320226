#pragma once

#include <memory>
#include <string>

#include "game/foundation/language.h"
#include "game/save/save_manager.h"

struct ChildOptions {
    std::string fileId = "auto";
    std::string name;
    /// With the book, the map, the coins and the houses that go with so many.
    int stars = 0;
    bool hasEscapedCage = true;
    /// A card stops the game until it is tapped, which a test of something else can do without.
    bool getsRewardCards = false;
};

/// Makes and saves a profile, in place of any of its id, and loads it. The app must be running.
///
///     const auto child = StartChild(Language::Swedish, {.stars = 12});
std::shared_ptr<Profile> StartChild(Language language = Language::US_English,
                                    const ChildOptions& options = {});

/// The book, the map, the coins and the houses that go with so many stars, in place of the
/// profile's own. The app must be running.
void GiveStars(Profile& profile, int stars);
