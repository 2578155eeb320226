#pragma once

#include "platform/core/ref.h"

class SceneObject;

/// Implement this in the book's reader, to have the hand help there in place of on the map.
class IBookHints {
public:
    /// The button that turns the first page; empty on any other page.
    virtual Ref<SceneObject> FirstPageButton() const = 0;
    /// The letter crystal that is to be placed next; empty without a puzzle, and during a drag.
    virtual Ref<SceneObject> NextCrystal() const { return {}; }

protected:
    ~IBookHints() = default;
};

/// The hand of the shared interface that a level's tutorial asks to show the way.
class ITutorialHand {
public:
    virtual void TapDorasCage(const Ref<SceneObject>& cage) = 0;

protected:
    ~ITutorialHand() = default;
};
