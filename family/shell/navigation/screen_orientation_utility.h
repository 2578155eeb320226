#pragma once

#include "platform/async/task.h"
#include "platform/device/orientation.h"

/// Which way up a screen wants to be, and how it may turn. By default it is the game's: landscape.
struct OrientationSettings {
    ScreenOrientation screenOrientation = ScreenOrientation::AutoRotation;
    Orientation::Permissions allowed{.portrait = false, .portraitUpsideDown = false};
};

/// Sets how the screen may turn. Where that takes it from portrait to landscape or back, the task
/// waits for it to settle.
namespace ScreenOrientationUtility {

Task<> ForcePortrait();
Task<> ForceLandscape();
Task<> AllowAny();
Task<> RestoreProductOrientation();
Task<> SetScreenOrientationSettings(OrientationSettings settings);

bool IsPortraitOrientation(ScreenOrientation orientation);
bool IsLandscapeOrientation(ScreenOrientation orientation);
/// Whether both are portrait, or both landscape.
bool ScreenOrientationMatch(ScreenOrientation a, ScreenOrientation b);
/// Throws ArgumentError if the settings allow none.
ScreenOrientation FirstAvailableNonAmbiguousOrientation(const OrientationSettings& settings);

}  // namespace ScreenOrientationUtility
