#pragma once

#include <memory>
#include <string>

#include "platform/scene/scenes.h"
#include "services/commands/command.h"

namespace Quillnest::Commands {

/// Enters the game for the child whose session is playing: with their save if they have one, and
/// otherwise at the introduction.
class StartProfile final : public CommandAsset {
public:
    std::string launchGameSceneName;
    Scenes::Mode launchGameSceneParameters = Scenes::Mode::Single;
    std::string launchIntroductionSceneName;
    Scenes::Mode launchIntroductionSceneParameters = Scenes::Mode::Single;

    Task<> Execute(CancellationToken cancellationToken = {}, Progress progress = {}) override;
};

/// Goes back to the profile menu, and only then lets go of the child.
class QuitProfile final : public CommandAsset {
public:
    std::shared_ptr<CommandAsset> teardownCommand;

    Task<> Execute(CancellationToken cancellationToken = {}, Progress progress = {}) override;
};

/// Unloads all that belongs to the child who was playing.
class TeardownProfile final : public CommandAsset {
public:
    Task<> Execute(CancellationToken = {}, Progress = {}) override;
};

/// Erases all that the game keeps on this device, every child's save included.
class ClearGameDataCommand final : public ICommand {
public:
    Task<> Execute(CancellationToken = {}, Progress = {}) override;
};

/// A ClearGameDataCommand as an asset.
class ClearGameDataCommandAsset final : public CommandAsset {
public:
    Task<> Execute(CancellationToken = {}, Progress = {}) override {
        return ClearGameDataCommand().Execute();
    }
};

}  // namespace Quillnest::Commands
