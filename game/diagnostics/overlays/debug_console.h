#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/diagnostics/console/shake_detector.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/input/input.h"
#include "platform/scene/behaviour.h"

class Gui;
class GuiOverlay;

/// A movable window with the latest messages but for warnings, which needs no canvas. The back
/// quote or a shake opens and closes it.
class DebugConsole final : public Behaviour {
public:
    static constexpr KeyCode toggleKey = KeyCode::BackQuote;
    static constexpr std::size_t maxLogsInQueue = 100;

    static inline Static<bool> show;
    /// Whether a message that repeats the one before is left out.
    bool collapse = false;

    static void ShowConsole() { *show = !*show; }
    /// The oldest first.
    std::vector<LogEntry> shownLogs() const;

private:
    static constexpr float shakeThreshold = 3;
    static constexpr float shakePauseSeconds = 0.75f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void HandleLog(const LogEntry& entry);
    void ConsoleWindow(Gui& gui);

    std::deque<LogEntry> logQueue_;
    Ref<GuiOverlay> overlay_;
    Rect windowRect_;
    ShakeDetector shake_{shakeThreshold, shakePauseSeconds, Input::acceleration()};
};
