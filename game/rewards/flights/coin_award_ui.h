#pragma once

#include <functional>

#include "game/foundation/suspension/quick_suspend_base.h"
#include "platform/render/sprite.h"

class Coin;
class Image;

/// The HUD's layer of flying coins, gold sacks and stars. A flight credits nothing: it only moves
/// the amounts that the counters show, as each sprite leaves or arrives.
///
/// A "screen" position is that of an object on an overlay canvas, which is a point in pixels. A
/// "world" position is seen through the game's camera.
class CoinAwardUI final : public QuickSuspendBase {
public:
    using Callback = std::function<void()>;

    static inline Ref<CoinAwardUI> instance;

    /// The "wallet". Stars fly there too.
    Ref<SceneObject> coinCounter;
    Ref<Image> goldsackCounterImage;
    Sprite coinSprite;
    Sprite starSprite;

    /// A burst that circles over the source and then streams into the counter.
    void SpawnWorldToWalletCoins(Vec3 worldSource, int amount);
    /// The callback is made for each coin as it arrives.
    void SpawnScreenToScreenCoins(Vec3 source, Vec3 target, int amount, bool shrinkCoins,
                                  bool removePercivedCoins, Callback onArrived = {});
    void SpawnWalletToScreenCoins(Vec3 target, int amount, bool shrinkCoins,
                                  bool removePercivedCoins, Callback onArrived = {});
    void SpawnScreenToWalletCoins(Vec3 source, int amount, bool shrinkCoins,
                                  bool removePercivedCoins, Callback onArrived = {});
    /// Sixty sprites pay the amount, however large it is.
    void SpawnScreenToWorldCoins(Vec3 source, Vec3 worldTarget, int amount);
    void SpawnWalletToWorldCoins(Vec3 worldTarget, int amount);

    void SpawnGoldsackToWorldPosition(Vec3 worldTarget, int amount, Callback onArrived = {},
                                      Callback onSpawned = {});
    void SpawnGoldsackScreenToScreenPosition(Vec3 source, Vec3 target, int amount, float startSize,
                                             Callback onArrived = {});
    void SpawnWalletToGoldSack(Callback onArrived = {});
    void SpawnStarToScreenPosition(Vec3 source, float startSize, Callback onArrived = {});

    /// Ends every flight.
    void WipeAllChildren();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Coin> Spawn(const Sprite& sprite, Vec3 position, float size = 1);
    Routine SpawnSpaced(int amount, float spacing, Callback spawn);
    Routine Pay(Vec3 source, Vec3 worldTarget, int amount);
};
