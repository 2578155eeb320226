#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/world.h"
#include "game/save/profile_fwd.h"
#include "game/save/records/missions_on_map.h"

class BookWord;
struct Level;
struct Mission;
struct TutorialLevelData;

/// Chooses the words and the level of a new mission.
class MissionCreator final {
public:
    struct Keywords {
        std::vector<std::string> guids;
        /// Three at most.
        std::vector<std::string> uniqueVowels;
        /// They were made up, since the book has run out of words.
        bool postBook = false;
    };

    /// Without a node. It changes the profile, which is for the caller to save.
    static std::shared_ptr<Mission> CreateMission(Profile& profile, World world);
    /// The record for the map of a step of the tutorial. It takes the profile's next book word as
    /// its keyword.
    static MissionIdentifierObject GetNewTutorialIdentifier(Profile& profile,
                                                            const TutorialLevelData& step);

    /// The next words of the book, which are marked as placed on the map: up to one in the first
    /// world, two in the second and three in the third. They never span chapters. Once
    /// the book has run out, the profile gets new words in their place.
    static Keywords GetNextKeywords(Profile& profile, World world);
    /// The unplaced word of the lowest priority; null if all are placed.
    static std::shared_ptr<BookWord> GetNextBookWord(const Profile& profile);

    /// A world's levels do not repeat until all have been drawn. Those with water need a vowel
    /// whose Verozero swims, and are then twice as likely. Throws an Error if none can be played.
    static std::shared_ptr<Level> GetNewLevel(World world,
                                              const std::vector<std::string>& uniqueVowels);
    /// Lets every level be drawn again.
    static void ResetLevelPools();
};
