#pragma once

#include <string>

#include "platform/scene/behaviour.h"

class TextInput;

/// A tab that the settings' PIN unlocks. It locks again whenever it is left.
class ExperimentalView final : public Behaviour {
public:
    Ref<TextInput> inputField;
    Ref<SceneObject> passwordContainer;
    Ref<SceneObject> buttonsContainer;
    Ref<SceneObject> allLevelsContainer;

    void OnValidateInput(const std::string& input);
    void ShowAllLevels() { ShowOnly(allLevelsContainer); }

private:
    void OnEnable() override { ShowOnly(passwordContainer); }
    void ShowOnly(const Ref<SceneObject>& container) const;
};
