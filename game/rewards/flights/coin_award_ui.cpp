/*
 * Creates the flying sprites and sets the pace at which they leave, while Coin does the moving.
 * World bursts get a CoinGroup that holds all their coins at once; the other flights hang directly
 * on this layer. Most rows of sprites go through SpawnSpaced, which calls a lambda for each one,
 * and payments into the world go through Pay. The displayed coin count is lowered here as sprites
 * leave, and raised by burst coins or the caller's callback as they arrive.
 */
#include "game/rewards/flights/coin_award_ui.h"

#include "game/foundation/event_helper.h"
#include "game/level/progress/score_manager.h"
#include "game/rewards/flights/coin.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/elements.h"

using Tamrion::Helpers::EventHelper;

namespace {

constexpr float coinSpacing = 0.1f;
constexpr float sackSpacing = 0.25f;
/// A burst's circle grows from the first radius to the second as it goes up to so many coins.
constexpr float smallBurstRadius = 120, largeBurstRadius = 180, largeBurst = 20;
// An integer, so that Pay's division and remainder split an amount without loss.
constexpr int spritesInPayment = 60;

Ref<Coin> AddCoin(const Ref<SceneObject>& parent, const Sprite& sprite) {
    return AddImage(parent, "Coin", {}, {.sprite = sprite, .pickable = false})
        ->sceneObject()
        ->Add<Coin>();
}

void Shrink(const Ref<Coin>& coin, float seconds, Ease ease) {
    Tween::Scale(coin->sceneObject(), 0, seconds).SetEase(ease);
}

}  // namespace

void CoinAwardUI::OnCreate() {
    // This override replaces the base's OnCreate, which would not run unless called here.
    QuickSuspendBase::OnCreate();
    instance = this;
    EventHelper::onCoinsPaid.Subscribe(this, &CoinAwardUI::SpawnWorldToWalletCoins);
}

void CoinAwardUI::OnEnable() {
    EventHelper::onMapFinishedLoading.Subscribe(this, &CoinAwardUI::WipeAllChildren);
}

void CoinAwardUI::OnDisable() {
    EventHelper::onMapFinishedLoading.Unsubscribe(this);
}

void CoinAwardUI::SpawnWorldToWalletCoins(Vec3 worldSource, int amount) {
    if (amount <= 0) return;
    const auto group = AddRect(sceneObject(), "Coins", {})->sceneObject();
    group->Add<CoinGroup>(worldSource);
    // Ten coins give a radius of 150, halfway between the two.
    const float radius = Math::Lerp(smallBurstRadius, largeBurstRadius, amount / largeBurst);
    for (int i = 1; i <= amount; i++) {
        // With four coins the turns are 0.25, 0.5, 0.75 and 1. The last one joins at the top and
        // leaves first, after 0.5 s, and the first one leaves last, after 1.25 s.
        AddCoin(group, coinSprite)
            ->InitalizeWorldCoin(coinCounter->position(), static_cast<float>(i) / amount, radius);
    }
}

void CoinAwardUI::SpawnScreenToScreenCoins(Vec3 source, Vec3 target, int amount, bool shrinkCoins,
                                           bool removePercivedCoins, Callback onArrived) {
    // The lambda holds copies of the arguments, because the routine goes on calling it long after
    // this method has returned.
    StartRoutine(SpawnSpaced(amount, coinSpacing, [=, this] {
        if (removePercivedCoins) ScoreManager::instance->RemovePercivedCoins(1);
        const auto coin = Spawn(coinSprite, source);
        // The shrinking takes 1 s but the flight only 0.75 s, so with this ease a coin still has
        // about 0.82 of its size when it arrives.
        if (shrinkCoins) Shrink(coin, 1, Ease::InExpo);
        coin->FlyToScreenTarget(target, onArrived);
    }));
}

void CoinAwardUI::SpawnWalletToScreenCoins(Vec3 target, int amount, bool shrinkCoins,
                                           bool removePercivedCoins, Callback onArrived) {
    SpawnScreenToScreenCoins(coinCounter->position(), target, amount, shrinkCoins,
                             removePercivedCoins, std::move(onArrived));
}

void CoinAwardUI::SpawnScreenToWalletCoins(Vec3 source, int amount, bool shrinkCoins,
                                           bool removePercivedCoins, Callback onArrived) {
    SpawnScreenToScreenCoins(source, coinCounter->position(), amount, shrinkCoins,
                             removePercivedCoins, std::move(onArrived));
}

void CoinAwardUI::SpawnScreenToWorldCoins(Vec3 source, Vec3 worldTarget, int amount) {
    // An amount of 0 still sends its sprites and takes nothing off the counter.
    if (amount >= 0) StartRoutine(Pay(source, worldTarget, amount));
}

void CoinAwardUI::SpawnWalletToWorldCoins(Vec3 worldTarget, int amount) {
    SpawnScreenToWorldCoins(coinCounter->position(), worldTarget, amount);
}

void CoinAwardUI::SpawnGoldsackToWorldPosition(Vec3 worldTarget, int amount, Callback onArrived,
                                               Callback onSpawned) {
    StartRoutine(SpawnSpaced(amount, sackSpacing, [=, this] {
        if (onSpawned) onSpawned();
        // Sprite and position are read for each sack as it leaves, so later ones follow a counter
        // that has changed or moved.
        const auto sack =
            Spawn(goldsackCounterImage->sprite(), goldsackCounterImage->sceneObject()->position());
        Shrink(sack, 0.75f, Ease::InExpo);
        sack->FlyToWorldTarget(worldTarget, onArrived);
    }));
}

void CoinAwardUI::SpawnGoldsackScreenToScreenPosition(Vec3 source, Vec3 target, int amount,
                                                      float startSize, Callback onArrived) {
    StartRoutine(SpawnSpaced(amount, sackSpacing, [=, this] {
        const auto sack = Spawn(goldsackCounterImage->sprite(), source, startSize);
        // Linear over 1 s, so a sack arrives after 0.75 s at a quarter of startSize.
        Shrink(sack, 1, Ease::Linear);
        sack->FlyToScreenTarget(target, onArrived);
    }));
}

void CoinAwardUI::SpawnWalletToGoldSack(Callback onArrived) {
    Spawn(goldsackCounterImage->sprite(), coinCounter->position())
        ->FlyToScreenTarget(goldsackCounterImage->sceneObject()->position(), std::move(onArrived));
}

void CoinAwardUI::SpawnStarToScreenPosition(Vec3 source, float startSize, Callback onArrived) {
    Spawn(starSprite, source, startSize)
        ->FlyToScreenTarget(coinCounter->position(), std::move(onArrived));
}

void CoinAwardUI::WipeAllChildren() {
    for (const auto& child : sceneObject()->children()) child->Destroy();
}

Ref<Coin> CoinAwardUI::Spawn(const Sprite& sprite, Vec3 position, float size) {
    const auto coin = AddCoin(sceneObject(), sprite);
    coin->sceneObject()->SetPosition(position);
    // Set before any Shrink, whose tween runs from the scale it finds.
    coin->sceneObject()->SetLocalScale(size);
    return coin;
}

Routine CoinAwardUI::SpawnSpaced(int amount, float spacing, Callback spawn) {
    for (int i = 0; i < amount; i++) {
        spawn();
        // Suspended frames do not count towards the gap. It ends on a whole frame and the excess
        // is dropped: at 0.04 s a frame, a spacing of 0.1 becomes 0.12.
        for (float waited = 0; waited < spacing;) {
            co_await NextFrame();
            if (!isSuspended()) waited += Time::deltaTime();
        }
    }
}

Routine CoinAwardUI::Pay(Vec3 source, Vec3 worldTarget, int amount) {
    // The remainder goes first and equal shares follow. For 130 that is 10, then 2 with each of
    // the sixty sprites; for 25 it is all 25 at once, then 0 each time.
    ScoreManager::instance->RemovePercivedCoins(amount % spritesInPayment);
    for (int i = 0; i < spritesInPayment; i++) {
        ScoreManager::instance->RemovePercivedCoins(amount / spritesInPayment);
        const auto coin = Spawn(coinSprite, source);
        Shrink(coin, 0.75f, Ease::OutQuad);
        coin->FlyToWorldTarget(worldTarget, {});
        co_await NextFrame();
    }
}
