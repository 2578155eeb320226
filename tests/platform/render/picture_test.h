#pragma once

#include <fstream>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "tests/harness/app_test.h"

/// An address sanitizer sets aside what is freed for a while, so that its peak counts memory that
/// has been given back.
constexpr bool freedMemoryStays =
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif

/// The kernel's count of the process's resident memory, now and at most since it was last set
/// back; in megabytes.
struct Residence {
    double now = 0;
    double most = 0;

    static Residence Read() {
        Residence residence;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) residence.now = std::stod(line.substr(6)) / 1024;
            if (line.starts_with("VmHWM:")) residence.most = std::stod(line.substr(6)) / 1024;
        }
        return residence;
    }
    /// Makes the most what there is now. False where the kernel cannot.
    static bool SetBack() {
        std::ofstream peak("/proc/self/clear_refs");
        peak << "5" << std::flush;
        return static_cast<bool>(peak);
    }
};

/// For tests that look at what is drawn: a camera that sees ten by ten units, on black.
class PictureTest : public AppTest {
protected:
    static constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

    PictureTest() {
        Screen::Resize(200, 200);
        camera = AddCamera();
        camera->sceneObject()->tag = Camera::mainTag;
        camera->backgroundColor = Color::black;
    }

    static Ref<Camera> AddCamera() {
        const auto eye = SceneObject::Create("Camera");
        eye->SetPosition({0, 0, -10});
        return eye->Add<Camera>();
    }

    static Ref<SpriteRenderer> AddSquare(Color color, float size = 2,
                                         const Ref<SceneObject>& parent = {}) {
        const auto object = parent ? parent->AddChild("Square") : SceneObject::Create("Square");
        const auto square = object->Add<SpriteRenderer>("basic/shapes/square");
        square->SetColor(color);
        square->SetSize(Vec2(size));
        return square;
    }

    /// Draws, and gives the colour at a point of the world.
    Color Seen(float x = 0, float y = 0) const {
        const Vec3 point = camera->WorldToScreen({x, y, 0});
        return Graphics::Capture()->PixelAt(point.x, Screen::height() - point.y);
    }

    Ref<Camera> camera;
};

MATCHER_P(Looks, expected, "looks " + expected.ToHex()) {
    *result_listener << "it is " << arg.ToHex();
    const Color error = arg - expected;
    return std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < 0.03f;
}
