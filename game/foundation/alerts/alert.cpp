/*
 * Shows alerts one at a time from a static queue that outlives the scene's panel. Show adds to the
 * queue, ShowNext takes the front one, fills the panel and suspends the game, and Close starts the
 * hiding that ends in OnClosed, which resumes the game and takes the next. The occupied_ flag
 * spans that whole cycle and keeps a second alert from overwriting the first.
 */
#include "game/foundation/alerts/alert.h"

#include <deque>

#include <fmt/format.h>

#include "game/foundation/suspension/suspension_manager.h"
#include "game/foundation/tumo_exception.h"
#include "game/foundation/ui/panel.h"
#include "game/foundation/ui/ui_fade.h"
#include "platform/core/static.h"
#include "platform/scene/template.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/native_dialog.h"

namespace Tumo::UI::Alerts {
namespace {

/// Without the one that is showing.
Static<std::deque<AlertConfig>> waiting;

void ShowText(const Ref<Label>& label, const std::string& text) {
    label->SetText(text);
    label->sceneObject()->SetActive(!text.empty());
}

}  // namespace

void Alert::OnCreate() {
    // While one panel is the instance, a later one does not replace it.
    if (!instance) instance = this;
    panel_ = sceneObject()->child(0)->Get<Panel>();
    panel_->sceneObject()->SetActive(false);
}

void Alert::OnStart() {
    // Picks up alerts left waiting by an earlier scene. One may already be showing, if Show was
    // called between OnCreate and this.
    if (instance == this && !occupied_ && !waiting->empty()) ShowNext();
}

void Alert::OnDestroy() {
    // A panel destroyed in mid-alert has not reached OnClosed, so the suspension is lifted here.
    if (occupied_ && shouldSuspend) SuspensionManager::UnsuspendAll();
}

void Alert::Show(AlertConfig config) {
    if (!instance) throw Debugging::TumoException("Failed to create Alert, instance is null.");
    waiting->push_back(std::move(config));
    if (!instance->occupied_) {
        instance->ShowNext();
    } else if (instance->dismissed_) {
        // After HideAll the old alert is still shrinking. This cuts that short for the new one,
        // which is already in the queue.
        instance->panel_->HideImmediate();
    }
}

void Alert::HideCurrent() {
    if (instance) instance->Close();
}

void Alert::HideAll() {
    // Emptied before closing, so that OnClosed finds nothing to show next.
    waiting->clear();
    if (!instance) return;
    instance->dismissed_ = true;
    instance->Close();
}

bool Alert::isActive() {
    return (instance && instance->occupied_) || !waiting->empty();
}

// The queue must not be empty: the callers either check that or have just added to it.
void Alert::ShowNext() {
    const AlertConfig config = std::move(waiting->front());
    waiting->pop_front();
    occupied_ = true;
    dismissed_ = false;

    FillButtons(config.GetButtons());
    ShowText(title, config.title());
    ShowText(description, config.description());
    panel_->Show();
    if (fade) fade->ShowMe();
    if (shouldSuspend) SuspensionManager::SuspendAll();
}

void Alert::FillButtons(const std::vector<AlertConfig::ButtonConfig>& buttons) {
    // Buttons are added but not removed. With one in the holder, an alert with three makes two
    // copies, and a later one with a single button switches those two off.
    while (buttonHolder->childCount() < std::ssize(buttons))
        Clone(buttonHolder->child(0), buttonHolder);

    for (int i = 0; i < buttonHolder->childCount(); i++) {
        const Ref<SceneObject> object = buttonHolder->child(i);
        object->SetActive(i < std::ssize(buttons));
        Event<>& onClick = object->Get<Button>()->onClick;
        // Also done for buttons that stay hidden, so that no action of an earlier alert remains on
        // them.
        onClick.Clear();
        if (!object->activeSelf()) continue;

        object->name = fmt::format("AlertButton{}", i + 1);
        object->child(0)->Get<Label>()->SetText(buttons[i].text);
        // Close is subscribed ahead of the action. An alert that the action shows then finds this
        // one still occupied and waits its turn.
        onClick.Subscribe(this, &Alert::Close);
        if (buttons[i].action) onClick.Subscribe(this, buttons[i].action);
    }
    buttonHolder->SetActive(!buttons.empty());
}

void Alert::Close() {
    if (occupied_) panel_->Hide([this] { OnClosed(); });
}

void Alert::OnClosed() {
    // Cleared before the game resumes, so that an alert raised by what resumes is shown directly
    // and not queued behind a closed one.
    occupied_ = false;
    // Lets go of the old actions and whatever they captured.
    FillButtons({});
    if (shouldSuspend) SuspensionManager::UnsuspendAll();
    if (occupied_) return;  // What resumed has put up an alert of its own.

    if (!waiting->empty()) {
        ShowNext();
    } else if (fade) {
        // The fade goes only when nothing is waiting, so it stays up between successive alerts.
        fade->HideMe();
    }
}

// Uses neither the queue nor the panel, so it works without an instance and does not suspend the
// game.
void Alert::FallbackToNativeDialog(const AlertConfig& config) {
    NativeDialog::Content content{.title = config.title(), .message = config.description()};
    const std::array slots{&content.positive, &content.negative, &content.neutral};
    const auto buttons = config.GetButtons();
    for (std::size_t i = 0; i < std::min(slots.size(), buttons.size()); i++)
        *slots[i] = NativeDialog::Choice{buttons[i].text, buttons[i].action};
    NativeDialog::Show(std::move(content));
}

}  // namespace Tumo::UI::Alerts
