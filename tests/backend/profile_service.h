#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/backend/backend.h"

class AccountService;

/// The children of each account, under /users/<account>/family.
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
};
