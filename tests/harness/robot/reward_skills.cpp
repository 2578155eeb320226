/*
 * Takes the robot through what comes between levels: reward cards, the card table, houses on the
 * map, and the presents inside a house. A skill that returns true without touching anything is
 * waiting, and holds the turn so that no later skill acts in the meantime. Only a thorough robot
 * visits houses and buys; any other leaves a house by the back button.
 */
#include <algorithm>

#include "game/flow/map/house_button.h"
#include "game/flow/map/map_supervisor.h"
#include "game/foundation/current_language.h"
#include "game/rewards/cards/reward_ui.h"
#include "game/rewards/furniture/dragable_obj.h"
#include "game/rewards/furniture/furniture_collection.h"
#include "game/rewards/houses/house.h"
#include "game/rewards/houses/house_scene.h"
#include "game/rewards/presents/present.h"
#include "game/rewards/table/card_table.h"
#include "game/save/profile.h"
#include "game/save/records/house_data.h"
#include "game/save/save_manager.h"
#include "platform/core/time.h"
#include "tests/harness/robot/robot.h"
#include "tests/harness/robot/skills.h"

namespace {

/// Until the curtain has opened and the presents have landed.
constexpr double arrivalSeconds = 3;

bool HasSomethingToBuy(ActorIndex owner) {
    const auto child = SaveManager::currentProfile();
    const auto list = FurnitureCollection::instance().GetShoppingList(owner, CurrentLanguage());
    const int bought = child->houses.GetHouseProgressByActorIndex(owner)->GetBoughtFromListCount();
    // Enough for whichever is next: presents can be bought out of turn.
    const auto isAffordable = [&](const FurnitureInfo* item) {
        // The whole list has to pass. With 40 coins and prices of 10, 30 and 50 the answer is no,
        // although two of them could be paid for.
        return item->price() <= child->game.goldCoins;
    };
    return bought < std::ssize(list) && std::ranges::all_of(list, isAffordable);
}

}  // namespace

bool DismissRewardCard(Robot& robot) {
    if (!RewardUI::isShowing() || !RewardUI::instance->animation->isActiveAndEnabled())
        return false;
    // Only part of the deaf time passes before the tap. If the card is still there afterwards, the
    // next call waits and taps again.
    robot.harness.RunFor(RewardUIAnimation::deafSeconds / 3);
    robot.harness.Tap({0.5f, 0.3f});
    return true;
}

bool LeaveCardTable(Robot& robot) {
    // The table is checked first, because other screens have a button of the same name.
    if (!Tumo::UI::AchievementCards::UICardTable::instance || !robot.TryTap("Back Button"))
        return false;
    robot.harness.RunFor(1);
    return true;
}

bool VisitHouse(Robot& robot) {
    if (!robot.thorough || !MapSupervisor::isMapReady()) return false;
    if (RewardUI::isShowing()) return true;
    for (const auto& house : SceneObject::FindAll<HouseButton>()) {
        // Worth a tap if it is still wrapped but has no lock, or if it can be visited and its
        // owner's whole list is affordable.
        const bool isWorthATap = house->state() == HouseButton::HouseState::WRAPPED_NO_LOCK ||
                                 (house->IsVisitable() && HasSomethingToBuy(house->plan.owner));
        if (!isWorthATap || !robot.TryTap(house)) continue;
        robot.harness.RunFor(0.5);
        return true;
    }
    return false;
}

bool BuyFurniture(Robot& robot) {
    if (!House::instance || !House::instance->isActiveAndEnabled()) return false;
    if (Time::timeSinceSceneLoad() < arrivalSeconds || RewardUI::isShowing()) return true;
    for (const auto& present : SceneObject::FindAll<Present>()) {
        // A purchase is under way, so wait for it instead of leaving the house.
        if (present->isBeingBought()) return true;
        if (robot.thorough && present->CanAfford() && robot.TryTap(present->dragableObj->child))
            return true;
    }
    // Reached when no present was tapped, be it for want of coins, of reach or of thoroughness.
    // False if the button cannot be tapped either.
    return robot.TryTap("Back Button");
}
