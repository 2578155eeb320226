#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

class Present;
struct FurnitureInfo;

/// Keeps a present from the shopping list on each of its children, until the list is used up. A
/// spot is refilled once the child has cleared it.
class PresentSpawner final : public Behaviour {
public:
    static constexpr float respawnRange = 7.5f;

    /// What the presents that stand hold.
    std::vector<const FurnitureInfo*> GetListOfFurnitureInPresents() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    /// False if the list is used up.
    bool SpawnPresent(const Ref<SceneObject>& spot);
    bool IsClear(const Ref<SceneObject>& spot) const;

    std::vector<Ref<Present>> presentsInScene_;
};

/// Gives the house its present of the season, if the child has bought a few things by now and has
/// not had it before.
class PresentDispenser final : public Behaviour {
private:
    void OnStart() override { StartRoutine(Dispense()); }
    Routine Dispense();
};
