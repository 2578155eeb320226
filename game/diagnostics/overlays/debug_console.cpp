/*
 * Collects messages while enabled and draws them in a window through a GuiOverlay. The key and the
 * shake both flip the static `show`, and OnUpdate copies it to the overlay each frame, so the flag
 * may be changed from anywhere. The queue keeps repeated messages; collapsing happens only when
 * they are drawn, and can be undone.
 */
#include "game/diagnostics/overlays/debug_console.h"

#include "game/save/errors/log_record.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_overlay.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"

namespace {
constexpr float margin = 20;
}

std::vector<LogEntry> DebugConsole::shownLogs() const {
    std::vector<LogEntry> shown;
    for (const LogEntry& entry : logQueue_) {
        // Each entry is compared with the last one shown, so A, A, B, A becomes A, B, A: only
        // neighbours merge, and by their text alone.
        if (!collapse || shown.empty() || shown.back().text != entry.text) shown.push_back(entry);
    }
    return shown;
}

void DebugConsole::OnCreate() {
    windowRect_ = {Vec2(margin), Screen::size() - margin};
    overlay_ = sceneObject()->Add<GuiOverlay>();
    overlay_->SetEnabled(false);
    overlay_->onGui.Subscribe(this, [this](Gui& gui) {
        gui.Window("Console", windowRect_, [&] { ConsoleWindow(gui); });
    });
}

void DebugConsole::OnEnable() {
    Log::onMessage.Subscribe(this, &DebugConsole::HandleLog);
}

void DebugConsole::OnDisable() {
    Log::onMessage.Unsubscribe(this);
}

void DebugConsole::OnUpdate() {
    if (Input::WasPressed(toggleKey)) ShowConsole();
    if (shake_.IsShaken(Input::acceleration())) {
        Log::Info("Shake event detected at time {}", Time::time());
        ShowConsole();
    }
    overlay_->SetEnabled(*show);
}

void DebugConsole::HandleLog(const LogEntry& entry) {
    if (entry.kind == LogKind::Warning) return;
    logQueue_.push_back(entry);
    // The 101st message pushes out the oldest.
    if (logQueue_.size() > maxLogsInQueue) logQueue_.pop_front();
}

void DebugConsole::ConsoleWindow(Gui& gui) {
    gui.ScrollView(1, [&] {
        for (const LogEntry& entry : shownLogs()) {
            gui.Label(entry.text + "\n" + entry.stackTrace,
                      {.color = Tumo::Diagnostics::LogTypeColor(entry.kind)});
        }
    });
    if (gui.Button("Clear", "Clear the contents of the console.")) logQueue_.clear();
    gui.SameRow();
    gui.Toggle("Collapse", collapse, "Hide repeated messages.");
}
