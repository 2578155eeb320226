#include "game/obstacles/coin_prize.h"

#include "game/level/progress/score_manager.h"
#include "game/rewards/flights/coin_award_ui.h"

void PayCoins(Vec3 source, int amount) {
    if (amount <= 0) return;
    if (CoinAwardUI::instance) CoinAwardUI::instance->SpawnWorldToWalletCoins(source, amount);
    ScoreManager::AddCoin(amount);
}
