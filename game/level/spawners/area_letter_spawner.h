#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class Word;

/// Fills a letter trap's inside with a few letters of mixed sizes, as its own children. They read
/// "X" until the trap gives them its vowel.
class AreaLetterSpawner final : public Behaviour {
public:
    /// In the object's own space.
    static constexpr Rect area{{-1, -4}, {1, 4}};

    /// Font sizes, and how many. Both ends count.
    Vec2 sizeRange{10, 32};
    Vec2 spawnCountRange{1, 5};

    bool hasSpawned() const { return hasSpawned_; }
    /// It does so by itself when it starts, unless it has been asked before.
    std::vector<Ref<Word>> Spawn();
    Ref<Word> SpawnWord();

    /// In the world.
    Vec2 GetPointInArea(float margin) const;
    Vec2 ClampToArea(Vec2 point) const { return WorldArea().ClosestPoint(point); }

private:
    void OnStart() override;
    Rect WorldArea() const { return area.Transformed(sceneObject()->localToWorld()); }

    bool hasSpawned_ = false;
};

/// Makes each of its templates when it is created.
class SpawnOnAwake final : public Behaviour {
public:
    std::vector<Template> templates;

private:
    void OnCreate() override;
};
