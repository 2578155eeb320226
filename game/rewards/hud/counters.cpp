/*
 * Keeps the HUD's numbers in step with the ScoreManager: each counter subscribes to its own event
 * while it is enabled and passes the new amount to the shared Show. A counter that is switched off
 * hears nothing, so its number must be set again once it is back.
 */
#include "game/rewards/hud/counters.h"

#include "game/foundation/config/globals.h"
#include "game/level/progress/score_manager.h"
#include "game/rewards/hud/jump.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/ui/graphics/label.h"

void CounterUI::Show(int amount, bool visible) {
    text->SetText(std::to_string(amount));
    holder->SetActive(visible);
    JumpForJoy(holder, 0.15f, 0.2f);
}

void CoinCounterUI::OnEnable() {
    ScoreManager::On_CoinUpdate.Subscribe(this, &CoinCounterUI::UpdateCounter);
}

void CoinCounterUI::OnDisable() {
    ScoreManager::On_CoinUpdate.Unsubscribe(this);
}

void CoinCounterUI::OnStart() {
    // Fills in the number that stands before the first event arrives.
    UpdateCounter(ScoreManager::GetCurrentNumberOfCoins());
}

bool GoldsackCounterUI::HasEarnedMoney() {
    // Judged by lifetime revenue and not by the purse, so spending does not hide the counter.
    // Exactly one sack's worth is not yet enough.
    return SaveManager::currentProfile()->game.lifetimeRevenue >
           Globals::gameConstants().goldPrGoldsack;
}

void GoldsackCounterUI::OnEnable() {
    ScoreManager::On_GoldsackUpdate.Subscribe(this, &GoldsackCounterUI::UpdateCounter);
}

void GoldsackCounterUI::OnDisable() {
    ScoreManager::On_GoldsackUpdate.Unsubscribe(this);
}

void StarCounterUI::UpdateCounterSilently(int amount) {
    text->SetText(std::to_string(amount));
}

void StarCounterUI::OnEnable() {
    ScoreManager::On_StarAwarded.Subscribe(this, &StarCounterUI::UpdateCounter);
}

void StarCounterUI::OnDisable() {
    ScoreManager::On_StarAwarded.Unsubscribe(this);
}

void StarCounterUI::OnStart() {
    UpdateCounterSilently(SaveManager::currentProfile()->game.starsEarned);
}
