#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/world.h"
#include "game/save/profile_fwd.h"

class BookWord;

/// Chooses the words and the level of a new mission.
class MissionCreator final {
public:
    struct Keywords {
        std::vector<std::string> guids;
        /// Three at most.
        std::vector<std::string> uniqueVowels;
    };

    /// The next words of the book, which are marked as placed on the map: up to one in the first
    /// world, two in the second and three in the third. None once the book has run out.
    static Keywords GetNextKeywords(Profile& profile, World world);
    /// The unplaced word of the lowest priority; null if all are placed.
    static std::shared_ptr<BookWord> GetNextBookWord(const Profile& profile);

    /// Lets every level be drawn again.
    static void ResetLevelPools();
};
