#pragma once

#include "platform/core/ref.h"

class SceneObject;

/// What a scene needs besides texts and sound effects.
struct ContentNeeds {
    /// Opens the current child's language pack. Without a child it leaves for the boot scene.
    bool narration = true;
    bool ambience = true;
    /// A WordManager, where words show.
    bool words = false;
    /// A ScoreManager, where coins show.
    bool score = false;
};

/// Gives the scene that is being built its managers of language and sound. Call it first, so that
/// they are there for everything else:  AddContentManagers({.words = true, .score = true});
Ref<SceneObject> AddContentManagers(const ContentNeeds& needs = {});
