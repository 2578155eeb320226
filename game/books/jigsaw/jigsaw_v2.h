#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/scene/behaviour.h"

namespace Tumo::Jigsaw::V2 {

/// The puzzle in which a word is put together from its letters.
class JigsawV2 final : public Behaviour {
public:
    using OnFinished = std::function<void(bool solved)>;

    static inline Ref<JigsawV2> instance;

    /// In a scene without a puzzle it finishes at once, unsolved.
    static void Show(std::string puzzle, OnFinished onFinished) {
        if (!instance) return onFinished(false);
        instance->word_ = std::move(puzzle);
        instance->onFinished_ = std::move(onFinished);
    }

    static void Hide(bool complete) {
        if (instance && instance->onFinished_) std::exchange(instance->onFinished_, {})(complete);
    }

    const std::string& word() const { return word_; }

private:
    void OnCreate() override { instance = this; }

    std::string word_;
    OnFinished onFinished_;
};

}  // namespace Tumo::Jigsaw::V2
