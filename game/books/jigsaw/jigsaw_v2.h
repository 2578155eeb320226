#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/books/jigsaw/jigsaw_state.h"
#include "game/foundation/ui/closed_by_back.h"
#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

class PuzzleButton;
namespace Tumo::UI {
class UIFade;
}

namespace Tumo::Jigsaw::V2 {

/// The steps of a puzzle, in order. The component that finishes one notifies the next.
enum class JigsawEvent : std::uint8_t {
    OnPuzzleChanged,
    OnTextUpdated,
    OnLetterSlotsSpawned,
    OnCrystalsSpawned,
    OnReady,
    OnComplete,  ///< Solved, and read out.
};

/// The puzzle in which a word is put together from letter crystals, from left to right. This is
/// only the coordinator: the work is done by the components on and below its object.
class JigsawV2 final : public Behaviour, public IClosedByBack {
public:
    using OnFinished = std::function<void(bool complete)>;
    /// A window so wide that every letter is loose.
    static constexpr int allLetters = 50;

    static inline Ref<JigsawV2> instance;

    /// Its own, because the shared one is an overlay and would cover the puzzle's camera too.
    Ref<UI::UIFade> dimmer;

    /// If it cannot open, it finishes at once, unsolved. A puzzle that is replaced never finishes.
    static void Show(std::string_view puzzle, OnFinished onFinished,
                     Ref<PuzzleButton> puzzleButton = {}, bool isDebugWord = false);
    static void Hide(bool complete);
    static bool isShowing() { return instance && instance->isActive_; }
    /// For test words. For others it follows the child's stars.
    static void SetMaxSpawnCount(int maxSpawnCount);
    /// Has the puzzle solve itself.
    static void EnableAI(std::function<void()> onFinished);

    const State& state() const { return *state_; }
    JigsawEvent lastEvent() const { return lastEvent_; }
    /// Whether the crystals are out, and the word is not finished.
    bool isPlaying() const;
    Event<>& On(JigsawEvent event) { return observers_.at(static_cast<std::size_t>(event)); }
    void Notify(JigsawEvent event);
    bool CloseByBack() override;

private:
    void OnCreate() override;
    void SetWord(std::string_view puzzle);
    void CleanUp();

    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::array<Event<>, static_cast<std::size_t>(JigsawEvent::OnComplete) + 1> observers_;
    OnFinished onFinished_;
    Ref<SceneObject> toggleParent_;
    JigsawEvent lastEvent_ = JigsawEvent::OnPuzzleChanged;
    bool isActive_ = false;
};

/// The base of the puzzle's components. Those of one event act in the order of the hierarchy.
class ComponentBase : public Behaviour {
public:
    void SetReferenceToParent(Ref<JigsawV2> puzzle, std::shared_ptr<State> sharedState);
    /// At every close, and before every word.
    virtual void CleanUp() {}

protected:
    /// The time to subscribe to the puzzle and its state.
    virtual void Register() = 0;

    Ref<JigsawV2> parent;
    std::shared_ptr<State> state;
};

}  // namespace Tumo::Jigsaw::V2
