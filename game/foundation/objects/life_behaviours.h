#pragma once

#include "game/foundation/objects/groupable_element.h"
#include "platform/core/random.h"
#include "platform/scene/behaviour.h"

/// Destroys its object some game time after it has started.
class DestroySelf final : public Behaviour {
public:
    static constexpr bool copyable = true;

    explicit DestroySelf(float delay = 2) : delay(delay) {}

    float delay;

private:
    void OnStart() override { sceneObject()->DestroyAfter(delay); }
};

/// Enables a component when its own object is created.
class EnableOnRuntime final : public Behaviour {
public:
    static constexpr bool copyable = true;

    Ref<Component> component;

private:
    void OnCreate() override {
        if (component) component->SetEnabled(true);
    }
};

/// Leaves just one of its children active, at random. A level's group can choose it like a trap.
class RandomChildEnabler final : public Behaviour, public GroupableElement {
public:
    static constexpr bool copyable = true;

    /// That it chooses at all. Otherwise the children stay as they are.
    float probability = 1;

    void NotifyGrouped() override {}
    void RegisterSelf() override {}

private:
    void OnCreate() override {
        const auto children = sceneObject()->children();
        if (Random::Value() > probability || children.empty()) return;
        const Ref<SceneObject> chosen = Random::Pick(children);
        for (const Ref<SceneObject>& child : children) child->SetActive(child == chosen);
    }
};
