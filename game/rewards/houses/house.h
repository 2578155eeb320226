#pragma once

#include <vector>

#include "game/foundation/actor_index.h"
#include "platform/scene/behaviour.h"

class DragableObj;
class Furniture;
class PresentSpawner;
class SpriteRenderer;
class Verozero;
struct FurnitureInfo;
struct HouseProgress;

/// A Verozero's house. It loads and saves the furniture, chooses the next present, receives a
/// guest, and opens its outer wall to whoever is indoors.
class House final : public Behaviour {
public:
    static inline Ref<House> instance;

    ActorIndex ownerActorIndex = ActorIndex::none;
    Ref<Verozero> houseOwner, guest;
    Ref<SpriteRenderer> outside;
    Ref<PresentSpawner> presentSpawner;
    /// All that is saved, in the order in which it came.
    std::vector<Ref<Furniture>> furniture;

    /// What the current child has done with it.
    HouseProgress& progress() const;
    /// Whether the object is in the house, or at its threshold.
    static bool IsIndoors(const Ref<SceneObject>& object);

    /// Saves the whole profile with it.
    void SaveFurniture();
    void AddHouseItem(const Ref<Furniture>& newItem);
    /// The first of the shopping list that is neither owned nor wrapped. Null when it is used up.
    const FurnitureInfo* GetNextPresent() const;
    /// Whether this, which is being unwrapped, is the last that there is to buy.
    bool IsFullWith(const Ref<Furniture>& newItem) const;

    void CurrentlyMovingObjects(const Ref<DragableObj>& object) {
        movingObjects_.push_back(object);
    }
    void NoLongerMovingObjects(const Ref<DragableObj>& object) {
        std::erase(movingObjects_, object);
    }

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void LoadFurniture();
    void OnVisitEvent(ActorIndex actor);
    Routine AddGuestToView();

    std::vector<Ref<DragableObj>> movingObjects_;
    bool isLoaded_ = false;
};
