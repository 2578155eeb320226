#pragma once

#include "platform/scene/behaviour.h"

// Buttons that a product's scenes can place. Without the framework they hide themselves.

/// Makes the button on its object open the launchpad.
class LaunchpadButton final : public Behaviour {
private:
    void OnStart() override;
};

/// A turning planet that opens the launchpad, once the app has been started often enough.
class ZevrinFamilyAppsHubButton final : public Behaviour {
public:
    static constexpr const char* templatePath = "Buttons/AppsHub";
    static void Build(Ref<SceneObject> root);

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<SceneObject> planetPivot_;
};

/// Opens the profile menu.
class ZevrinFamilySettingsButton final : public Behaviour {
public:
    static constexpr const char* templatePath = "Buttons/Settings";
    static void Build(Ref<SceneObject> root);

private:
    void OnStart() override;
};
