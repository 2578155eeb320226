#pragma once

#include <functional>

#include "game/books/jigsaw/jigsaw_v2.h"
#include "platform/async/routine.h"
#include "platform/core/ref.h"

namespace Tumo::Jigsaw::V2 {

/// Solves one puzzle by itself, for whoever tests the words. It calls back once, when that puzzle
/// closes or is replaced, and is then gone.
class JigsawAIPlayer final : public ComponentBase {
public:
    explicit JigsawAIPlayer(std::function<void()> onFinished)
        : onFinished_(std::move(onFinished)) {}

    void CleanUp() override;

private:
    void Register() override;
    void OnJigsawReady() { StartRoutine(Solve()); }
    Routine Solve();

    std::function<void()> onFinished_;
};

}  // namespace Tumo::Jigsaw::V2
