#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace Tamrion::Plant {

/// Puts a big plant in the place of its own, once the child has come far enough.
class PlantReplacer final : public Behaviour {
public:
    enum class Criteria { None, ChaptersUnlocked, StarCount };

    Template bigPlant;
    Criteria spawnCriteria = Criteria::StarCount;
    int count = 84;

private:
    void OnCreate() override;
    bool IsDue() const;
};

}  // namespace Tamrion::Plant
