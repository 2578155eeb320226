#pragma once

#include "game/flow/hints/helping_hand.h"
#include "game/foundation/ui/hints.h"

namespace Tumo::Obsolete::HelpingHand {

/// Looks once a second whether the child is stuck on the title screen, in the book or on the map,
/// and then sends the hand about every ten seconds.
class HelpingHandManager final : public Behaviour {
public:
    static inline Ref<HelpingHandManager> instance;

    Ref<HelpingHand> hh;

    /// The title screen gets hints only once it has said what they are to point at.
    void SetTitleScreenTargets(Ref<SceneObject> cageLock, Ref<SceneObject> verozero);
    void RequestAssistance(const Ref<SceneObject>& target, Ref<Camera> camera = {});
    void KillAnimations() { hh->Park(); }

private:
    /// The time until a hint, which runs only while there is something to point at.
    struct Countdown {
        float seconds = 5;
        /// Whether the hint is due now.
        bool Tick(bool isNeeded, float deltaTime);
    };

    void OnCreate() override { instance = this; }
    void OnStart() override { StartRoutine(Watch()); }
    Routine Watch();
    void TitleScreenHint(float deltaTime);
    void BookHint(const IBookHints& book, float deltaTime);
    void MapHint(float deltaTime);

    Ref<SceneObject> cageLock_, verozero_;
    Countdown tapLock_, dragVerozero_, tapPageFlip_, swipeCrystal_, tapMapWord_, tapStraw_;
};

}  // namespace Tumo::Obsolete::HelpingHand

/// Lends a level's help monitor a hand of its own.
class HelpingHandManager_2 final : public Behaviour, public ITutorialHand {
public:
    static inline Ref<HelpingHandManager_2> instance;

    Ref<Tumo::Obsolete::HelpingHand::HelpingHand> hand;

    void TapDorasCage(const Ref<SceneObject>& cage) override;
    void DragDoraToTheStraw(const Ref<SceneObject>& verozero, const Ref<SceneObject>& straw);
    void AbortHelpingGesture() { hand->Park(); }

private:
    void OnCreate() override { instance = this; }
};

/// A canvas with both hands and their managers.
void BuildHintHands(int sortingOrder);
