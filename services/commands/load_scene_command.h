#pragma once

#include <string>

#include "platform/scene/scenes.h"
#include "services/commands/command.h"

namespace Quillnest::Commands {

/// Loads a scene, and ends when it is there. Cancelling ends the wait, but not the load.
class LoadSceneCommand final : public ICommand {
public:
    explicit LoadSceneCommand(std::string scene, Scenes::Mode mode = Scenes::Mode::Single)
        : scene(std::move(scene)), mode(mode) {}

    const std::string scene;
    const Scenes::Mode mode;

    Task<> Execute(CancellationToken cancellationToken = {}, Progress progress = {}) override;
};

/// A LoadSceneCommand as an asset.
class LoadSceneCommandAsset final : public CommandAsset {
public:
    std::string sceneName;
    Scenes::Mode mode = Scenes::Mode::Single;

    Task<> Execute(CancellationToken cancellationToken = {}, Progress progress = {}) override {
        return LoadSceneCommand(sceneName, mode)
            .Execute(std::move(cancellationToken), std::move(progress));
    }
};

}  // namespace Quillnest::Commands
