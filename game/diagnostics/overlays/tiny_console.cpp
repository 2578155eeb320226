/*
 * Appends each message to one string while enabled, keeps the end of it, and draws it as a single
 * label.
 */
#include "game/diagnostics/overlays/tiny_console.h"

#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_overlay.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/text/unicode.h"

namespace {
constexpr float fontSize = 18;
}

void TinyConsole::OnCreate() {
    sceneObject()->Add<GuiOverlay>()->onGui.Subscribe(this, [this](Gui& gui) {
        gui.Area({{}, Screen::size()}, [&] { gui.Label(errors_, {.fontSize = fontSize}); });
    });
}

void TinyConsole::OnEnable() {
    Log::onMessage.Subscribe(this, &TinyConsole::HandleLog);
}

void TinyConsole::OnDisable() {
    Log::onMessage.Unsubscribe(this);
}

void TinyConsole::HandleLog(const LogEntry& entry) {
    errors_ += fmt::format("{}: {}: {}\n", EnumName(entry.kind), entry.text, entry.stackTrace);
    // Length and cut both count characters and not bytes, so no multi-byte character is split. At
    // 16,100 the first 100 go, even in the middle of a message.
    const int excess = Unicode::Length(errors_) - maxCharacters;
    if (excess > 0) errors_ = Unicode::Substring(errors_, excess);
}
