/*
 * Adapts the picture to the device through separate behaviours: one zooms by physical size, one
 * widens a narrow view, one switches an aspect fitter, and one lowers the drawing resolution on
 * mobile devices. The last first stores the real size and density for the whole run, and the two
 * native getters return those, or the current values until they are stored.
 */
#include "game/foundation/camera/screen_fitting.h"

#include "platform/camera/camera_controller.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/layout/fitters.h"

namespace {

struct NativeScreen {
    Vec2 size;
    float dpi;
};
Static<std::optional<NativeScreen>> native;

}  // namespace

void ScaleByScreenPhysicalSize::OnCreate() {
    if (!isEnabled()) return;
    const float inches = Screen::dpi() > 0 ? glm::length(Screen::size()) / Screen::dpi() : maxSize;
    // With the default limits, 7.2 inches lies halfway between 4.7 and 9.7, which gives a camera
    // size of 9 plus the offset. An unknown density was replaced by `maxSize` above and so gives
    // 1.
    const float largeness = Math::InverseLerp(minSize, maxSize, inches);
    const auto controller = Get<CameraController>();
    controller->SetSize(offset + Math::Lerp(sizeOnSmallScreens, sizeOnLargeScreens, largeness));
    if (enableSpeedBasedZoom) controller->speedZoom.enabled = true;
}

void CameraAspectScaler::OnStart() {
    const auto camera = Get<Camera>();
    // A 4:3 view gets a factor of 1.33 and so keeps the width of a 16:9 one by showing more
    // height. The lower bound of 1 leaves wider views as they are.
    camera->orthographicSize *= std::max(defaultAspect / camera->aspect(), 1.f);
}

Routine AspectRatioClamper::ClampOnceLaidOut() {
    co_await Frames(2);
    const Vec2 room = UiRect::Of(sceneObject())->parent()->size();
    const float ratio = room.x / room.y;
    Log::Info("{}", ratio);
    const auto fitter = Get<AspectFitter>();
    fitter->SetEnabled(ratio < fitter->ratio());
}

float ResolutionManager::GetNativeDPI() {
    return *native ? (*native)->dpi : Screen::dpi();
}

Vec2 ResolutionManager::GetNativeResolution() {
    return *native ? (*native)->size : Screen::size();
}

void ResolutionManager::OnStart() {
    // A later instance would otherwise store the reduced size as the native one.
    if (*native) return;
    *native = NativeScreen{Screen::size(), Screen::dpi()};
    if (!Device::facts().isMobile) return;
    // The density is scaled by the same factor as the width, so a size in inches worked out from
    // the new values stays about the same: 2048 pixels at 264 dpi become 1024 at 132.
    Screen::Resize(targetWidth, static_cast<int>(targetWidth / Screen::aspect()),
                   Screen::dpi() * targetWidth / Screen::width());
}
