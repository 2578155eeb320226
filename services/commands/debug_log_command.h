#pragma once

#include <string>

#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "services/commands/command.h"

class SceneObject;

namespace Quillnest::Commands {

/// Writes a line to the log, naming the object that it is about if there is one.
class DebugLogCommand final : public ICommand {
public:
    DebugLogCommand(std::string message, Ref<SceneObject> context, LogKind logType)
        : message(std::move(message)), context(std::move(context)), logType(logType) {}

    const std::string message;
    const Ref<SceneObject> context;
    const LogKind logType;

    Task<> Execute(CancellationToken = {}, Progress = {}) override;
};

/// A DebugLogCommand as an asset.
class DebugLogCommandAsset final : public CommandAsset {
public:
    LogKind logType = LogKind::Log;
    std::string message;
    Ref<SceneObject> context;

    Task<> Execute(CancellationToken = {}, Progress = {}) override {
        return DebugLogCommand(message, context, logType).Execute();
    }
};

}  // namespace Quillnest::Commands
