#pragma once

#include "game/foundation/season.h"
#include "platform/scene/behaviour.h"

/// Tells which season decorates the game today.
class SeasonalManager {
public:
    /// By the device's date, unless the build overrides it.
    static Season WhatSeasonIsIt();
};

/// Shows its children in one season only.
class SeasonalObject final : public Behaviour {
public:
    static constexpr bool copyable = true;

    explicit SeasonalObject(Season activeSeason) : activeSeason(activeSeason) {}

    Season activeSeason;

private:
    void OnCreate() override;
};

/// Fills an object that stands on the ground with what suits the season: eggs, a parasol, a pumpkin
/// or a snowman, each about two units high. For most of the year it shows nothing.
void BuildSeasonalDecoration(Ref<SceneObject> root);
