#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer/pointer_listeners.h"

class CanvasGroup;
class Card;
class Image;
namespace Tamrion::Achievements {
class AchievementObjectBase;
struct AchievementCollection;
}  // namespace Tamrion::Achievements

namespace Tumo::UI::AchievementCards {

/// A small card in its place on the table. It jumps when the table is knocked on, hops while it is
/// waiting to be turned over, and is picked up by a touch.
class UIDummyCard final : public Behaviour, public IPressListener {
public:
    enum class State {
        Normal,        ///< Turned over.
        FaceDown,      ///< The next to earn.
        ReadyToFlip,   ///< Earned, and hopping.
        ReadyToEnter,  ///< Earned, but hidden behind an earlier one that is not turned yet.
        ShadowOnly,    ///< Hidden.
    };

    /// Of a Card's size.
    static constexpr float scale = 0.42f;

    /// A card has been turned over for the first time.
    static inline Event<> On_DetailCardOpen;

    Ref<Tamrion::Achievements::AchievementObjectBase> achievement;
    State state = State::ShadowOnly;
    /// The card that turning this one over brings in, in a sequential row.
    Ref<UIDummyCard> next;
    /// What lifts off the table, leaving its shadow.
    Ref<CanvasGroup> body;

    /// Adds a card for each of the set's achievements that the child's language has, all in the
    /// middle of the row.
    static std::vector<Ref<UIDummyCard>> AddRow(
        const Ref<SceneObject>& row, const Tamrion::Achievements::AchievementCollection& set);

    /// Its enlarged copy has left, and has come back.
    void OnDetailCardOpen();
    void OnDetailCardClose();

private:
    static Ref<UIDummyCard> AddTo(const Ref<SceneObject>& row, const std::string& name);

    void OnStart() override;
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool isHidden() const { return state == State::ReadyToEnter || state == State::ShadowOnly; }
    void UpdateVisibility();
    void SetShown(bool shown);
    void StopMoving();
    /// Gives the tilt that it lands with.
    float DoJumpShake(float seconds, Vec3 tiltIntensity, Vec2 height);
    /// Hops for as long as it is ready to flip, after this much rest.
    void BeginShaking(float delay = 0);
    Routine Hop(float delay);
    void OnTableTapped();
    void OnTableSlammed();
    Routine SlamDown();

    Ref<Card> card_;
    Ref<Image> shadow_;
    Ref<SceneObject> touchIndicator_;
    RoutineHandle hopping_;
    bool isAnimating_ = false;
    bool isPickedUp_ = false;
    bool shouldProgressSequence_ = false;
    /// The tilt that a slam has left it with.
    float upAngle_ = 0;
};

}  // namespace Tumo::UI::AchievementCards
