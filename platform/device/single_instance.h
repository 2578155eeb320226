#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/async/task.h"
#include "platform/core/object.h"

/// Makes sure that only one process uses a data folder, so that two never write one save. A later
/// one hands its link to the first, over a socket that only the user can reach.
class SingleInstance final : public Object {
public:
    /// Takes the folder for as long as the result lives; an empty path means the user's. Gives null
    /// if a running app has it, which has then got the link. Throws Error if neither can be done.
    static std::shared_ptr<SingleInstance> Claim(const std::filesystem::path& dataFolder,
                                                 const std::string& link);

    SingleInstance(const SingleInstance&) = delete;
    ~SingleInstance() override;

    /// Raises Device::onDeepLink for each link that is handed over, until the app ends.
    Task<> Listen();

private:
    SingleInstance() = default;

    int folder_ = -1;
    int socket_ = -1;
};
