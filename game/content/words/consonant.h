#pragma once

#include <string>

#include "platform/core/ref.h"

class SceneObject;

/// A consonant that can say itself.
struct Consonant {
    std::string consonant;

    /// The narrator's clearest take, or else one of the varied ones.
    void PlaySFX(bool perfect) const;
};

/// The crystal that shows a consonant.
struct CrystalConsonant {
    std::string letter;
    Ref<SceneObject> crystal;
};
