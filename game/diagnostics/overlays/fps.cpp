/*
 * Draws an overlay from static lines, so code can log without holding an FPS object. Log splits a
 * text at its line breaks, logLine wraps each part, and Print draws the result below the header
 * until the screen is full.
 */
#include "game/diagnostics/overlays/fps.h"

#include <fmt/format.h>

#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_overlay.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/text/strings.h"
#include "platform/text/unicode.h"

namespace {
constexpr int linesOnScreen = 25;
constexpr float smoothing = 0.1f;
}  // namespace

void FPS::Log(std::string_view text) {
    if (text.empty()) return;
    for (const std::string& line : Strings::Split(text, "\n")) logLine(Strings::Trim(line));
}

void FPS::logLine(std::string_view text) {
    std::string line;
    int count = 0;
    for (const std::string& word : Strings::Split(text, " ")) {
        count += Unicode::Length(word) + 1;
        // Each word counts with its space. The line is stored before the word that would bring the
        // count to 100, and its continuation starts with two spaces.
        if (count >= MAX_CHARACTERS_PER_LINE) {
            logtext->push_back(std::exchange(line, "  "));
            count = 0;
        }
        line += word + " ";
    }
    logtext->push_back(line);
}

void FPS::OnCreate() {
    sceneObject()->Add<GuiOverlay>()->onGui.Subscribe(this, &FPS::Print);
}

void FPS::OnUpdate() {
    // Takes over a tenth of the difference per frame: from 0.020 s, one frame of 0.030 s gives
    // 0.021 s, so the rate shown falls from 50 to about 47.6.
    deltaTime_ += (Time::unscaledDeltaTime() - deltaTime_) * smoothing;
}

void FPS::Print(Gui& gui) const {
    const float fontSize = Screen::height() / linesOnScreen;
    float top = 0;
    const auto print = [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            // On a screen 1000 high a line takes 40, and drawing stops at 960, after 24 lines.
            // `top` runs on between the two calls below.
            if (top >= Screen::size().y - fontSize) return;
            gui.Text({{0, top}, {Screen::size().x, top + fontSize}}, line,
                     {.fontSize = fontSize, .color = {1, 0, 0}});
            top += fontSize;
        }
    };
    print({fmt::format("FPS:{} {}", 1 / deltaTime_, *firstLine),
           fmt::format("{}x{}", Screen::width(), Screen::height()),
           "OperatingSystem:" + Device::facts().operatingSystem,
           "DeviceModel:" + Device::facts().model});
    print(*logtext);
}
