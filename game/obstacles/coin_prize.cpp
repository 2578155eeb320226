#include "game/obstacles/coin_prize.h"

#include "game/content/words/score_manager.h"
#include "game/foundation/event_helper.h"

void PayCoins(Vec3 source, int amount) {
    if (amount <= 0) return;
    Tamrion::Helpers::EventHelper::onCoinsPaid.Raise(source, amount);
    ScoreManager::AddCoin(amount);
}
