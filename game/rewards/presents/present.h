#pragma once

#include <string>

#include "game/foundation/season.h"
#include "platform/core/color.h"
#include "platform/scene/behaviour.h"

class DragableObj;
class Furniture;
class SpriteRenderer;
struct FurnitureInfo;
struct Touch;

/// A wrapped piece of furniture, which a touch buys. One that the child cannot afford can be
/// carried about instead. What belongs to a season is free.
class Present final : public Behaviour {
public:
    const FurnitureInfo& item;
    /// In coins.
    const int price;
    Ref<DragableObj> dragableObj;

    explicit Present(const FurnitureInfo& item);

    static Ref<Present> AddTo(const Ref<SceneObject>& parent, Vec2 position,
                              const FurnitureInfo& item, Color ribbon);

    bool isBeingBought() const { return animationStarted_; }
    /// With the coins that no other present is about to take.
    bool CanAfford() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTouchStart(const Touch& touch);
    Routine Buy();
    void Unbox();

    Ref<Furniture> itemRef_;
    Ref<SceneObject> wrapping_;
    Ref<SpriteRenderer> lightBeams_;
    int sacksArrived_ = 0;
    bool animationStarted_ = false;
};
