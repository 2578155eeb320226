/*
 * Applies how the device may turn, and asks for a turn only when the screen has to go between
 * portrait and landscape. The named entry points differ just in the settings they pass to
 * SetScreenOrientationSettings. That sets the permissions, picks one definite target and compares
 * it with the current orientation.
 */
#include "family/shell/navigation/screen_orientation_utility.h"

#include "family/shell/core/product_settings.h"
#include "family/shell/family_manager.h"
#include "platform/async/wait.h"
#include "platform/core/log.h"

namespace ScreenOrientationUtility {

using enum ScreenOrientation;

namespace {

constexpr float settleSeconds = 1;

}  // namespace

Task<> ForcePortrait() {
    // Permissions that are not named here keep their defaults.
    return SetScreenOrientationSettings(
        {Portrait, {.landscapeLeft = false, .landscapeRight = false}});
}

Task<> ForceLandscape() {
    return SetScreenOrientationSettings(
        {LandscapeLeft, {.portrait = false, .portraitUpsideDown = false}});
}

Task<> AllowAny() {
    // Wanting the current orientation avoids a turn: a screen in Portrait gets Portrait as its
    // target, which matches.
    return SetScreenOrientationSettings({Orientation::current(), Orientation::Permissions()});
}

Task<> RestoreProductOrientation() {
    return SetScreenOrientationSettings(
        ZevrinFamilyManager::Instance->Settings->orientationSettings);
}

Task<> SetScreenOrientationSettings(OrientationSettings settings) {
    // Comes before the early return, so new permissions apply even when no turn is needed.
    Orientation::SetPermissions(settings.allowed);
    const ScreenOrientation target = FirstAvailableNonAmbiguousOrientation(settings);
    // LandscapeLeft against LandscapeRight is a match, so it brings neither a request nor the
    // one-second wait.
    const bool change = !ScreenOrientationMatch(Orientation::current(), target);
    Log::Info("changeScreenOrientation: {}", change ? "True" : "False");
    if (!change) co_return;
    Orientation::Request(target);
    co_await Seconds(settleSeconds);
}

bool IsPortraitOrientation(ScreenOrientation orientation) {
    return orientation == Portrait || orientation == PortraitUpsideDown;
}

bool IsLandscapeOrientation(ScreenOrientation orientation) {
    return orientation == LandscapeLeft || orientation == LandscapeRight;
}

// A value in neither group, such as AutoRotation, matches nothing, not even itself.
bool ScreenOrientationMatch(ScreenOrientation a, ScreenOrientation b) {
    return (IsPortraitOrientation(a) && IsPortraitOrientation(b)) ||
           (IsLandscapeOrientation(a) && IsLandscapeOrientation(b));
}

ScreenOrientation FirstAvailableNonAmbiguousOrientation(const OrientationSettings& settings) {
    const auto& [wanted, allowed] = settings;
    // LandscapeLeft stands for either landscape and AutoRotation for any side, so these two are
    // resolved against the permissions. Other values are returned unchecked. LandscapeLeft with
    // only landscapeRight allowed gives LandscapeRight; AutoRotation with only portrait allowed
    // gives Portrait.
    if (wanted != LandscapeLeft && wanted != AutoRotation) return wanted;
    if (allowed.landscapeLeft) return LandscapeLeft;
    if (allowed.landscapeRight) return LandscapeRight;
    if (wanted == AutoRotation && allowed.portrait) return Portrait;
    if (wanted == AutoRotation && allowed.portraitUpsideDown) return PortraitUpsideDown;
    // A wanted LandscapeLeft ends here when both landscapes are barred, even if portrait is
    // allowed.
    throw ArgumentError("No screen rotation available.");
}

}  // namespace ScreenOrientationUtility
