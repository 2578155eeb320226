/*
 * Raises the payment event before adding the coins to the score; an amount of zero or less does
 * neither.
 */
#include "game/obstacles/coin_prize.h"

#include "game/foundation/event_helper.h"
#include "game/level/progress/score_manager.h"

void PayCoins(Vec3 source, int amount) {
    if (amount <= 0) return;
    Tamrion::Helpers::EventHelper::onCoinsPaid.Raise(source, amount);
    ScoreManager::AddCoin(amount);
}
