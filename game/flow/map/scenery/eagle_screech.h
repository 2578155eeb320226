#pragma once

#include "platform/scene/behaviour.h"

/// Lets an eagle cry now and then over the levels of the second world.
class RandomEagleScreech final : public Behaviour {
public:
    static constexpr const char* resource = "EagleScreech";
    static void BuildEagle(const Ref<SceneObject>& root);

private:
    void OnStart() override;
    Routine Screech(Ref<SceneObject> eagle);
};
