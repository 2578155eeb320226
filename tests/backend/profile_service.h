#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/backend/backend.h"

class AccountService;

/// The children of each account, under /users/<account>/family. A creation that carries an
/// Idempotency-Key which the account has sent before answers with the child made then.
class ProfileService final {
public:
    struct Child {
        std::string id;
        std::string nickname;
    };

    ProfileService(Backend& backend, const AccountService& accounts);

    /// By the account's uuid.
    std::map<std::string, std::vector<Child>> families;

private:
    BackendResponse AnswerForFamily(const BackendRequest& request);
    BackendResponse AnswerForChild(const BackendRequest& request);

    int childrenMade_ = 0;
    /// By account and key, the id of the child that the key made.
    std::map<std::pair<std::string, std::string>, std::string> madeByKey_;
};
