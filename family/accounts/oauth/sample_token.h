#pragma once

#include "family/accounts/oauth/authorization_token.h"

namespace Zevrin::OAuth {

/// What the doubles of the stub environment hand out: well formed, for the user "UserStub", and of
/// no use to any server.
AuthorizationToken SampleToken();

}  // namespace Zevrin::OAuth
