/*
 * Carries a child's achievement record to and from JSON, with the same Describe calls serving both
 * directions. The record passes on its two groups, which have Describe functions of their own.
 * What kind of progressor a line handles is decided by the member's type in the header, so flags,
 * flags per Verozero, letters and counts look alike here. The strings are the names used in saves,
 * so a renamed member has to keep its string.
 */
#include "game/save/records/achievement_progression.h"

#include "platform/storage/json.h"

namespace Tumo::SaveManagment::v3 {

void AchievementProgression::Actions::Describe(JsonFields& f) {
    f("Complete_Book", Complete_Book);
    f("Complete_Chapter_1", Complete_Chapter_1);
    f("Complete_Chapter_2", Complete_Chapter_2);
    f("Complete_Chapter_3", Complete_Chapter_3);
    // A flag, unlike the count Complete_Pages in Trackables; the paragraph pair differs in the
    // same way.
    f("Complete_Page", Complete_Page);
    f("Complete_Paragraph", Complete_Paragraph);
    f("Find_Plant", Find_Plant);
    f("Find_Verozero", Find_Verozero);
    f("Find_Spider", Find_Spider);
    f("Plant_EatVerozero", Plant_EatVerozero);
    f("Plant_ReleaseVerozero", Plant_ReleaseVerozero);
    f("PlayWith_Plant", PlayWith_Plant);
    f("PlayWith_Verozero", PlayWith_Verozero);
    f("PlayWith_Spider", PlayWith_Spider);
    f("Unlock_Chapter_2", Unlock_Chapter_2);
    f("Unlock_Chapter_3", Unlock_Chapter_3);
    f("Unlock_MapArea_Desert", Unlock_MapArea_Desert);
    f("Unlock_MapArea_Mountains", Unlock_MapArea_Mountains);
    f("Unlock_House", Unlock_House);
    f("EscapedCage", EscapedCage);
    f("AllFurniture", AllFurniture);
    f("CollectLetter", CollectLetter);
}

void AchievementProgression::Trackables::Describe(JsonFields& f) {
    f("Collect_Coins", Collect_Coins);
    f("Collect_Consonants", Collect_Consonants);
    f("Collect_FriendshipPhotos", Collect_FriendshipPhotos);
    f("Collect_Furniture", Collect_Furniture);
    f("Collect_Letters", Collect_Letters);
    f("Collect_Stars", Collect_Stars);
    // A plain count, although Collect_Letters is a letter progressor.
    f("Plant_Eat_Letters", Plant_Eat_Letters);
    f("Plant_Eat_Objects", Plant_Eat_Objects);
    f("Plant_Eat_Verozeros", Plant_Eat_Verozeros);
    f("Solve_Bubbles", Solve_Bubbles);
    f("Solve_Locks", Solve_Locks);
    f("Solve_Locks_Plate", Solve_Locks_Plate);
    f("Solve_Locks_Spinner", Solve_Locks_Spinner);
    f("Solve_Locks_Writing", Solve_Locks_Writing);
    f("BreakCrystals", BreakCrystals);
    f("UnwrapHouses", UnwrapHouses);
    f("Complete_Pages", Complete_Pages);
    f("Complete_Paragraphs", Complete_Paragraphs);
}

void AchievementProgression::Describe(JsonFields& f) {
    // isMissing has no entry of its own below, so it is not stored; reading a record clears it,
    // and writing leaves it alone.
    if (f.isReading()) isMissing = false;
    f("actions", actions);
    f("trackables", trackables);
    f("flippedCardIDs", flippedCardIDs);
}

}  // namespace Tumo::SaveManagment::v3
