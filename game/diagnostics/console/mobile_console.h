#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "game/diagnostics/console/shake_detector.h"
#include "game/save/errors/log_record.h"
#include "platform/input/input.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

class CanvasGroup;
class Image;
class Label;
class ScrollView;
class Toggle;
class UiRect;

namespace Tumo::Diagnostics {

/// One line of the console. A tap shows its stack trace.
class MobileLog final : public Behaviour {
public:
    void Init(Log log);
    void OnClick() const;
    const Log& log() const { return log_; }

private:
    Log log_;
};

/// The window that shows the latest messages of the log inside the game. It also writes errors to
/// the error log, where the Globals ask for that. One lasts for the run.
class MobileConsole final : public Behaviour {
public:
    enum Filter { Logs, Warnings, Errors };

    static constexpr KeyCode toggleKey = KeyCode::F1;
    static constexpr std::size_t maxLogsInQueue = 250;

    static inline Ref<MobileConsole> instance;

    Template logTemplate;
    Ref<SceneObject> debugWindow;
    Ref<CanvasGroup> canvasGroup;
    /// Scrolls either the list or the stack trace.
    Ref<ScrollView> scrollRect;
    Ref<UiRect> content;
    Ref<Label> stackTraceText;
    Ref<Toggle> scrollToBottomToggle;
    Ref<Label> exitButtonText;
    /// By Filter.
    std::array<Ref<Image>, 3> toggleButtonImages;

    /// The oldest first.
    const std::deque<Log>& logQueue() const { return logQueue_; }
    std::string LogToString() const;

    bool isShowing() const { return debugWindow->activeSelf(); }
    void Show(bool show);

    // While a stack trace shows, these three only go back to the list.
    void ToggleVisibility();
    void ToggleFilter(Filter filter);
    void Clear();

    void ShowStackTrace(const Log& log);
    /// Between solid, and see-through with the touches going to the game.
    void ToggleBlockRaycast();

    /// After a failed migration: sends the diagnostics, and tells the player that we know.
    static void TriggerAutomaticDiagnosticSubmission();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void HandleLog(const LogEntry& entry);
    static void AddLogError(const Log& log);
    void SpawnLog(const Log& log);
    void Sort();
    bool Passes(LogKind type) const;
    void SetStackTraceView(bool open);

    std::deque<Log> logQueue_;
    std::deque<Ref<MobileLog>> mobileLogQueue_;
    /// The latest records get their lines only once the window shows, and never from within the
    /// logging code, which may be anywhere.
    std::size_t withoutLine_ = 0;
    std::array<bool, 3> isShown_{true, false, true};
    bool showStackTrace_ = false;
    std::optional<ShakeDetector> shake_;
};

}  // namespace Tumo::Diagnostics
