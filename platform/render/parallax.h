#pragma once

#include "platform/scene/component.h"

/// Makes a layer of scenery seem far away, by moving it along with the main camera. It lies where
/// it was put while the camera is at `origin`.
class Parallax final : public Component {
public:
    static constexpr bool copyable = true;

    explicit Parallax(Vec2 follow = Vec2(0.5f)) : follow(follow) {}

    /// On each axis, 0 stays with the world and 1 with the camera; below 0 it seems nearer.
    Vec2 follow;
    Vec2 origin{};
    /// For a layer that repeats after so many world units: it skips by whole repeats to stay
    /// before the camera, and so never ends.
    float repeatWidth = 0;

    /// Just before drawing, when the camera has come to rest for the frame.
    static void PlaceAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 shift_{};
};
