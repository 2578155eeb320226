#pragma once

#include "platform/scene/behaviour.h"

/// Zooms the CameraController of its object in on a small screen, so that things stay large enough
/// for a finger. A screen of unknown size counts as large.
class ScaleByScreenPhysicalSize final : public Behaviour {
public:
    static constexpr float sizeOnSmallScreens = 8;
    static constexpr float sizeOnLargeScreens = 10;

    /// The diagonals, in inches, between which the zoom varies.
    float minSize = 4.7f;
    float maxSize = 9.7f;
    /// Added to the camera's size.
    float offset = 0;
    bool enableSpeedBasedZoom = true;

private:
    void OnCreate() override;
};

/// Widens the view of its camera on a narrow screen, to show as much across as a usual one does.
class CameraAspectScaler final : public Behaviour {
public:
    float defaultAspect = 16.f / 9;

private:
    void OnStart() override;
};

/// Leaves the AspectFitter of its object on only where the parent is narrower than its ratio.
class AspectRatioClamper final : public Behaviour {
private:
    void OnStart() override { StartRoutine(ClampOnceLaidOut()); }
    Routine ClampOnceLaidOut();
};

/// Notes what the screen really is, once a run. A phone or tablet then draws fewer pixels than it
/// has; a window keeps the size that its user gives it.
class ResolutionManager final : public Behaviour {
public:
    static constexpr int targetWidth = 1024;

    static float GetNativeDPI();
    static Vec2 GetNativeResolution();

private:
    void OnStart() override;
};
