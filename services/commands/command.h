#pragma once

#include "platform/async/task.h"
#include "platform/scene/resources.h"

namespace Quillnest::Commands {

/// One step that can be awaited.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual Task<> Execute(CancellationToken cancellationToken = {}, Progress progress = {}) = 0;
};

/// A command as a data asset, so that what happens at some point can be chosen from outside.
class CommandAsset : public DataAsset, public ICommand {};

}  // namespace Quillnest::Commands
