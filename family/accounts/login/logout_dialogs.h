#pragma once

#include <memory>
#include <string>

#include "platform/async/task.h"
#include "platform/core/ref.h"

class ILoginAccessController;
namespace Quillnest::Views::Spinners {
class SpinnerView;
}
namespace Zevrin::Family::UserDialogSystem {
class UserDialogManager;
}

namespace Zevrin::Family::Login {

bool LoggedInAndSessionNotExpired(const std::shared_ptr<ILoginAccessController>& controller);

}  // namespace Zevrin::Family::Login

/// Signing out, as a conversation with the parent. Both remove the children from the device.
namespace ZevrinFamily::Runtime::Login::Utilities {

/// Gives the id of the user who was signed out.
Task<std::string> LogoutWithSpinner(std::shared_ptr<ILoginAccessController> controller,
                                    Ref<Quillnest::Views::Spinners::SpinnerView> spinner,
                                    CancellationToken cancellation, bool forceLogout);

/// Asks first. After a failure it offers some retries and then, if allowed, to sign out without
/// synchronizing. It succeeds only when signed out, and ends as cancelled if the parent declines.
Task<> LogoutWithUserDialog(std::shared_ptr<ILoginAccessController> controller,
                            Ref<Zevrin::Family::UserDialogSystem::UserDialogManager> userDialog,
                            std::string email, int allowedRetries, bool allowForceQuit,
                            CancellationToken cancellation = {});

}  // namespace ZevrinFamily::Runtime::Login::Utilities
