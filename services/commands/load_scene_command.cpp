#include "services/commands/load_scene_command.h"

namespace Quillnest::Commands {
namespace {

Task<> Load(std::string scene, Scenes::Mode mode, CancellationToken token, Progress progress) {
    const auto load = Scenes::LoadAsync(scene, mode);
    while (!load->isDone()) {
        co_await NextFrame(token);
        if (progress) progress(load->progress());
    }
}

}  // namespace

Task<> LoadSceneCommand::Execute(CancellationToken cancellationToken, Progress progress) {
    return Load(scene, mode, std::move(cancellationToken), std::move(progress));
}

}  // namespace Quillnest::Commands
