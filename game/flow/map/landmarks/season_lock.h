#pragma once

#include "platform/scene/behaviour.h"
#include "platform/tween/tween.h"

class MapTroll;

/// The mist and padlock over a world whose chapter is not open. It pulses once the chapters before
/// are solved, and then leads to the book, where chapters are opened.
class SeasonLock final : public Behaviour {
public:
    Ref<MapTroll> troll;
    Ref<SceneObject> cover;
    /// Of the chapter that it guards, from 0.
    int chapterIndex = 1;

    void OnClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    void On_ShowMap();
    void CheckIfLockOpen();
    int starsNeeded() const;
    bool isDue() const;

    Tween pulse_;
};

void AddSeasonLock(const Ref<SceneObject>& parent, Vec2 position, int chapterIndex,
                   Ref<MapTroll> troll);
