#pragma once

#include <string>
#include <vector>

#include "game/save/records/progressors.h"
#include "platform/storage/json_fwd.h"

namespace Tumo::SaveManagment::v3 {

/// All that a child's achievements are worked out from.
struct AchievementProgression {
    using Flag = Tamrion::Achievements::Progression::BoolProgressor;
    using Count = Tamrion::Achievements::Progression::IntProgressor;
    using Letters = Tamrion::Achievements::Progression::LetterProgressor;
    using FlagPerVerozero = Tamrion::Achievements::Progression::VerozeroProgressor<Flag>;

    /// Things done once.
    struct Actions {
        Flag Complete_Book, Complete_Chapter_1, Complete_Chapter_2, Complete_Chapter_3;
        Flag Complete_Page, Complete_Paragraph;
        Flag Find_Plant, Find_Spider, PlayWith_Plant, PlayWith_Spider;
        FlagPerVerozero Find_Verozero, PlayWith_Verozero;
        FlagPerVerozero Plant_EatVerozero, Plant_ReleaseVerozero;
        Flag Unlock_Chapter_2, Unlock_Chapter_3, Unlock_MapArea_Desert, Unlock_MapArea_Mountains;
        FlagPerVerozero Unlock_House, AllFurniture;
        Flag EscapedCage;
        Letters CollectLetter;

        /// What a later version added, kept for it.
        LaterMembers later{};

        void Describe(JsonFields& f);
    };

    /// Things counted.
    struct Trackables {
        Count Collect_Coins, Collect_FriendshipPhotos, Collect_Furniture, Collect_Stars;
        Letters Collect_Consonants, Collect_Letters;
        Count Plant_Eat_Letters, Plant_Eat_Objects, Plant_Eat_Verozeros;
        Count Solve_Bubbles, Solve_Locks, Solve_Locks_Plate, Solve_Locks_Spinner,
            Solve_Locks_Writing;
        Count BreakCrystals, UnwrapHouses, Complete_Pages, Complete_Paragraphs;

        /// What a later version added, kept for it.
        LaterMembers later{};

        void Describe(JsonFields& f);
    };

    Actions actions;
    Trackables trackables;
    /// The reward cards that have been turned over.
    std::vector<std::string> flippedCardIDs;
    /// The save is older than achievements. Nothing is stored until the record has been rebuilt.
    bool isMissing = false;

    /// What a later version added, kept for it.
    LaterMembers later{};

    void Describe(JsonFields& f);
};

}  // namespace Tumo::SaveManagment::v3

using Tumo::SaveManagment::v3::AchievementProgression;
