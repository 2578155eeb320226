/*
 * Keeps the latest log messages in memory and shows them as lines in a window inside the game.
 * HandleLog turns each message into a record and queues it, and writes errors out at once.
 * OnUpdate makes the lines for queued records, but only while the window shows. Records and lines
 * sit in two queues with the same cap, and both drop their oldest entry first. The stack trace
 * view takes the place of the list inside the same scroll view, so showStackTrace_ decides what
 * the buttons and the automatic scrolling do.
 */
#include "game/diagnostics/console/mobile_console.h"

#include "game/content/localization/localization_manager.h"
#include "game/diagnostics/console/what_is_player_looking_at.h"
#include "game/foundation/config/globals.h"
#include "game/foundation/development_log.h"
#include "game/save/errors/error_log.h"
#include "game/save/errors/tumo_diagnostics.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/calendar/date_time.h"
#include "platform/core/enum_names.h"
#include "platform/core/log_origin.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/text/unicode.h"
#include "platform/ui/native_dialog.h"
#include "platform/ui/widgets/widgets.h"

namespace Tumo::Diagnostics {

namespace {

// Limits only the label of a line. The record keeps the full message for the stack trace view.
constexpr int longestLine = 128;
constexpr float seeThroughAlpha = 0.2f;
constexpr float shakeThreshold = 4;
constexpr float shakePauseSeconds = 0.5f;
/// Children shake their devices, so only a build that is never released listens.
constexpr const char* shakeableVersion = "0.0";

}  // namespace

void MobileLog::Init(Log log) {
    log_ = std::move(log);
    const std::string start = Unicode::Substring(log_.message, 0, longestLine);
    const auto textLabel = sceneObject()->GetInChildren<Label>();
    // A message "Load failed\nat door 3" shows as "Load failed". Without a line break, find gives
    // npos and substr keeps all of the shortened text.
    textLabel->SetText(start.substr(0, start.find('\n')));
    textLabel->SetColor(LogTypeColor(log_.type));
}

void MobileLog::OnClick() const {
    MobileConsole::instance->ShowStackTrace(log_);
}

std::string MobileConsole::LogToString() const {
    std::string text;
    for (const Log& log : logQueue_)
        text +=
            fmt::format("[{}] {}\n{}\n\n", EnumName(log.type), log.message, log.DescribeStack());
    return text;
}

void MobileConsole::Show(bool show) {
    debugWindow->SetActive(show);
}

void MobileConsole::ToggleVisibility() {
    if (showStackTrace_) return SetStackTraceView(false);
    Show(!isShowing());
}

void MobileConsole::ToggleFilter(Filter filter) {
    if (showStackTrace_) return SetStackTraceView(false);
    isShown_[filter] = !isShown_[filter];
    Sort();
}

void MobileConsole::Clear() {
    if (showStackTrace_) return SetStackTraceView(false);
    for (const auto& line : mobileLogQueue_) line->sceneObject()->Destroy();
    mobileLogQueue_.clear();
    logQueue_.clear();
    // OnUpdate reaches back from the end of logQueue_ by this count, so it must not outlive the
    // records it counted.
    withoutLine_ = 0;
}

void MobileConsole::ShowStackTrace(const Log& log) {
    stackTraceText->SetText(log.message + "\n\n" + log.DescribeStack());
    stackTraceText->SetColor(LogTypeColor(log.type));
    SetStackTraceView(true);
    // 1 is the top of the text, as 0 is the bottom in OnUpdate. It comes after SetStackTraceView,
    // which hands scrollRect the stack trace to scroll in place of the list.
    scrollRect->SetVerticalPosition(1);
}

void MobileConsole::ToggleBlockRaycast() {
    canvasGroup->blocksTouches = !canvasGroup->blocksTouches;
    canvasGroup->SetAlpha(canvasGroup->blocksTouches ? 1 : seeThroughAlpha);
}

void MobileConsole::TriggerAutomaticDiagnosticSubmission() {
    LogInDevelopment("Automatic Diagnostic submission triggered!");
    // What stopped the migration may stop the package too, and the player must still be told.
    Guarded([] { TumoDiagnostics::Send("Migration failed!", true); });
    NativeDialog::Show({
        .title = LocalizationManager::GetTranslation("Generic.Alert.Migration.Failed"),
        .message = LocalizationManager::GetTranslation("Generic.Alert.Migration.Aware"),
        .positive = {{LocalizationManager::GetTranslation("Generic.Alert.Confirm"), {}}},
    });
}

void MobileConsole::OnCreate() {
    // A second console destroys itself and returns here, before it can replace the instance that
    // is already in use.
    if (instance) return sceneObject()->Destroy();
    instance = this;
    sceneObject()->KeepAcrossLoads();
    // The detector starts from the present acceleration, so the pull of gravity is filtered from
    // its first frame on. In other versions shake_ stays empty and OnUpdate skips it.
    if (Device::app().version == shakeableVersion)
        shake_.emplace(shakeThreshold, shakePauseSeconds, Input::acceleration());
    // Brings the button colours in line with the initial isShown_, in which warnings are off.
    Sort();
}

void MobileConsole::OnEnable() {
    ::Log::onMessage.Subscribe(this, &MobileConsole::HandleLog);
}

void MobileConsole::OnDisable() {
    ::Log::onMessage.Unsubscribe(this);
}

void MobileConsole::OnUpdate() {
    if (Input::WasPressed(toggleKey)) ToggleVisibility();
    if (shake_ && shake_->IsShaken(Input::acceleration())) ToggleVisibility();
    // Stands before the early return, so the shortcut also works while the window is hidden.
    WhatIsPlayerLookingAt::Poll();
    if (!isShowing()) return;

    // A copy, since making a line may log.
    const std::vector<Log> waiting(logQueue_.end() - std::exchange(withoutLine_, 0),
                                   logQueue_.end());
    // If 3 of 10 records have no line yet, waiting holds the last 3, the oldest first. The count
    // is already back at 0 here, so a message logged by SpawnLog is counted anew and gets its line
    // in the next frame.
    for (const Log& log : waiting) SpawnLog(log);
    if (scrollToBottomToggle->isOn() && !showStackTrace_) scrollRect->SetVerticalPosition(0);
}

void MobileConsole::HandleLog(const LogEntry& entry) {
    Log log{
        .message = entry.text,
        .stackTrace = entry.stackTrace,
        .type = entry.kind,
        .occuredInVersion = Device::app().version,
        .profileID = SaveManager::ProfileLoaded() ? SaveManager::currentProfile()->fileId : "N/A",
        .device = Device::facts().model,
        .scene = Scenes::active() ? Scenes::active()->name : "",
        .lookingAt = WhatIsPlayerLookingAt::GetWhatIsPlayerLookingAt(),
        .frame = Time::frameCount(),
        .osVersion = Device::facts().operatingSystem,
        .remainingStorage = fmt::format("{}MB", Device::Space().availableMegabytes),
    };
    // A fallback for entries that arrive without a stack trace of their own.
    if (log.stackTrace.empty()) log.callStack = LogOrigin();
    // Copied rather than moved, since AddLogError still needs the record below.
    logQueue_.push_back(log);
    if (logQueue_.size() > maxLogsInQueue) logQueue_.pop_front();
    // Must follow the trimming above. After 300 messages behind a hidden window the queue holds
    // 250 records, and a count of 300 would make OnUpdate start before its first one.
    withoutLine_ = std::min(withoutLine_ + 1, logQueue_.size());
    AddLogError(log);
}

void MobileConsole::AddLogError(const Log& log) {
    if (log.type != LogKind::Error && log.type != LogKind::Exception) return;
    if (!Globals::gameConstants().writeErrorsToLocalLogfile) return;
    try {
        ErrorLog::AppendLine(fmt::format(
            "{}: [{}] {} \nStackTrace: {}\nScene: {} Device: {} OS: {} remainingStorage: {} "
            "version: {} profileIndex: {}\n",
            EnumName(log.type), DateTime::UtcNow().ToString(), log.message, log.DescribeStack(),
            log.scene, log.device, log.osVersion, log.remainingStorage, log.occuredInVersion,
            log.profileID));
    } catch (const FileError&) {
        // Logging it would only bring us here again.
    }
}

void MobileConsole::SpawnLog(const Log& log) {
    const auto line = logTemplate.Instantiate(content->sceneObject())->Get<MobileLog>();
    line->Init(log);
    // A line of a filtered kind is made too, only inactive, so that Sort can reveal it later
    // without building it again.
    line->sceneObject()->SetActive(Passes(log.type));
    mobileLogQueue_.push_back(line);
    if (mobileLogQueue_.size() <= maxLogsInQueue) return;
    // The object goes first, while the front of the queue still refers to it. This runs from the
    // 251st line on, one removal for each line added.
    mobileLogQueue_.front()->sceneObject()->DestroyNow();
    mobileLogQueue_.pop_front();
}

// Changes no order: it colours the filter buttons and shows or hides the existing lines. It has to
// run after a change to isShown_, which has no effect on those lines by itself.
void MobileConsole::Sort() {
    for (const Filter filter : {Logs, Warnings, Errors})
        toggleButtonImages[filter]->SetColor(isShown_[filter] ? Color::white : Color::black);
    for (const auto& line : mobileLogQueue_)
        line->sceneObject()->SetActive(Passes(line->log().type));
}

bool MobileConsole::Passes(LogKind type) const {
    switch (type) {
        case LogKind::Log: return isShown_[Logs];
        case LogKind::Warning: return isShown_[Warnings];
        case LogKind::Error: return isShown_[Errors];
        // Kinds without a button of their own, such as exceptions, stay visible even when errors
        // are filtered out.
        default: return true;
    }
}

// The flag, the two active states and the scroll content must change together. Otherwise
// scrollRect would move a hidden object, or the buttons would act on the list while the stack
// trace covers it.
void MobileConsole::SetStackTraceView(bool open) {
    showStackTrace_ = open;
    exitButtonText->SetText(open ? "BACK" : "EXIT");
    content->sceneObject()->SetActive(!open);
    stackTraceText->sceneObject()->SetActive(open);
    scrollRect->content = open ? stackTraceText->uiRect() : content;
}

}  // namespace Tumo::Diagnostics
