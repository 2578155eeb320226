/*
 * Opens a web page and holds a dialog over the app until its button is clicked. Build makes the
 * dialog's parts, a request names the site and shows the page, and Close shuts the page and
 * answers the request.
 */
#include "family/accounts/browser/browser_dialog.h"

#include "family/shell/dialogs/dialog_frame.h"
#include "family/shell/family_manager.h"
#include "platform/device/web_view.h"
#include "platform/scene/scene_object.h"
#include "platform/text/url.h"
#include "platform/ui/graphics/label.h"
#include "services/analytics/analytics.h"

namespace Zevrin::Family::BrowserDialog {

namespace {

void LogEvent(const std::string& name) {
    // Without a manager or its analytics the event is dropped, and the dialog works all the same.
    const auto manager = ZevrinFamilyManager::Instance;
    if (manager && manager->Analytics) manager->Analytics->LogEvent(name);
}

}  // namespace

void BrowserDialog::Build(Ref<SceneObject> root) {
    const UserDialogSystem::DialogFrame frame(root);
    const auto dialog = root->Add<BrowserDialog>();
    dialog->message = frame.AddText("Site");
    dialog->closeButton_ = frame.AddCloseButton();
}

void BrowserDialog::OnRequestSubscribed(const UserDialogSystem::UserDialogParameters& parameters) {
    OnClick(closeButton_, [this] { Close(); });
    LogEvent("Browser Dialog Shown");
    // The page may be in another window, so the dialog says which site it is waiting for.
    if (const auto address = Url::Parse(parameters.url)) message->SetText(address->host);
    WebView::Show(parameters.url);
}

void BrowserDialog::Close() {
    WebView::Close();
    LogEvent("Browser Dialog Closed");
    // Comes last, so that whoever gets the answer finds the web page already closed.
    Answer(BrowserDialogResult::ClosedByUser);
}

}  // namespace Zevrin::Family::BrowserDialog
