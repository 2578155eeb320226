/*
 * Builds the screen that offers stored shared accounts and runs its flow. OnLaunch fills a queue,
 * ShowNextUserIfAvailable moves its front into selectedUser_ and onto the view, and the two
 * buttons either sign that user in or go on to the next. The screen completes with true after a
 * login, and with false when the queue has run out.
 */
#include "family/accounts/login/shared_login_screen.h"

#include <set>

#include "family/accounts/access/login_access.h"
#include "family/accounts/login/login_service.h"
#include "family/shell/core/product_settings.h"
#include "family/shell/dialogs/dialog_frame.h"
#include "family/shell/family_manager.h"
#include "family/shell/layout/family_page.h"
#include "family/shell/localization/localize_text.h"
#include "platform/async/task_combinators.h"
#include "platform/core/enum_names.h"
#include "platform/core/log.h"
#include "services/analytics/analytics.h"

namespace {

constexpr Vec2 emblemSize{192, 120};
constexpr float nameHeight = 64;

}  // namespace

// The buttons are switched back on because Continue turns them off before a login that may fail.
void SharedLoginScreenView::SetUser(const std::string& userName) {
    username->SetText(userName);
    panel->SetActive(true);
    ToggleButtons(true);
}

void SharedLoginScreenView::ToggleButtons(bool active) {
    continueButton->sceneObject()->SetActive(active);
    dontUseAccountButton->sceneObject()->SetActive(active);
}

Ref<SharedLoginScreenViewController> SharedLoginScreenViewController::Build(const UiParent& page) {
    using Self = SharedLoginScreenViewController;
    const auto view = AddRect(page, "SharedLogin")->sceneObject()->Add<SharedLoginScreenView>();
    view->invisibleOnStart = true;
    const auto panel = AddColumnPanel(
        view, "Panel", Place::Center({Zevrin::Family::UserDialogSystem::DialogFrame::width, 0}));
    AddFamilyEmblem(panel, Place::Sized(emblemSize.x, emblemSize.y));
    Localized(AddLabel(panel, "LoggedInLabel", Place::Wide()), "shared_login_label");
    view->username = AddLabel(panel, "Username", Place::Wide(nameHeight),
                              {.size = Theme::titleSize, .bold = true, .wrap = false});
    TextStyle plain = view->username->style();
    plain.richText = false;  // The name comes from another app.
    view->username->SetStyle(plain);
    view->continueButton =
        Localized(AddTextButton(panel, "Continue", Place::Wide()), "shared_login_continue");
    view->dontUseAccountButton =
        Localized(AddTextButton(panel, "DontUseAccount", Place::Wide(), {.color = Theme::sand}),
                  "shared_login_decline");
    view->panel = panel->sceneObject();
    // Hidden until SetUser, so a launch that finds nobody completes without showing an empty
    // panel.
    view->panel->SetActive(false);

    const auto controller = page.object->Add<Self>();
    controller->screen = view;
    view->continueButton->onClick.Subscribe(controller, &Self::OnContinueClick);
    view->dontUseAccountButton->onClick.Subscribe(controller, &Self::OnDontUseAccountClick);
    return controller;
}

void SharedLoginScreenViewController::OnLaunch(const LaunchData& data) {
    const auto access = manager()->LoginAccessController;
    const SharedLoginUsersList stored = access->GetUsersFromSharedKeystore(
        As<SharedLoginScreenLaunchData>(data).clearCache, /*validUsersOnly=*/true,
        EnumName(manager()->Settings->backendEnvironment()));
    // Holds the ids not to offer. Inserting an id already present gives false, which drops both
    // the signed-in account and repeated entries: signed in as A with A, B, B, C stored, the queue
    // becomes B, C. The id of a signed-in stub user is not entered.
    std::set<std::string> usedUpUserIDs;
    if (access->LoggedIn() && !access->CurrentUserIsStubUser())
        usedUpUserIDs.insert(access->LastLoggedInUserId());
    sharedUsers_.clear();
    for (const SharedLoginUser& user : stored.users) {
        if (usedUpUserIDs.insert(user.uuid).second) sharedUsers_.push_back(user);
    }

    // Ends the screen before the Reach event, so that event is logged only when there is an
    // account to show.
    if (sharedUsers_.empty()) {
        Log::Info("SharedLoginScreenViewController found no shared users");
        return Complete(std::make_shared<SharedLoginScreenCompletion>(false));
    }
    analytics().LogEvent("Reach Shared Login");
    ShowNextUserIfAvailable();
}

void SharedLoginScreenViewController::ShowNextUserIfAvailable() {
    if (sharedUsers_.empty()) {
        Log::Info("ShowNextUserIfAvailable no more available users to display");
        analytics().LogEvent("Shared Authentication Complete Without Logging In");
        return Complete(std::make_shared<SharedLoginScreenCompletion>(false));
    }
    // Copied before the pop, since Continue needs the user after it has left the queue.
    selectedUser_ = sharedUsers_.front();
    sharedUsers_.pop_front();
    view()->SetUser(selectedUser_.username);
}

void SharedLoginScreenViewController::OnDontUseAccountClick() {
    analytics().LogEvent("Shared Authentication Skip Account");
    ShowNextUserIfAvailable();
}

Task<> SharedLoginScreenViewController::Continue() {
    analytics().LogEvent("Shared Authentication Continue");
    view()->ToggleButtons(false);
    // Settled keeps a failure as a value, so the code can go on to the next account. The click
    // handler forgets this task, so no caller would handle an exception from it.
    const auto login =
        co_await Settled(manager()->LoginService->LoginWithSharedLoginUser(selectedUser_));
    const bool failed = login.error() != nullptr;  // The login service has told the parent.
    // The screen may have gone away during the login, so its view and queue are not touched before
    // this check.
    if (!isAlive()) co_return;
    // The failed user has left the queue and is not offered again. SetUser brings the buttons back
    // for the next one.
    if (failed) co_return ShowNextUserIfAvailable();
    Complete(std::make_shared<SharedLoginScreenCompletion>(true));
}
