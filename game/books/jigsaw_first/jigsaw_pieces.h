#pragma once

#include <optional>

#include "game/foundation/state_machine/triggers.h"
#include "game/foundation/suspension/quick_suspend_base.h"
#include "platform/core/math.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer/pointer_listeners.h"

class Body;
class Label;
struct Place;

namespace Tumo::Obsolete::Jigsaw::V1 {

/// A consonant that the child drags to its slot.
class DragableCrystal final : public QuickSuspendBase,
                              public IPressListener,
                              public IDragListener,
                              public IContactListener {
public:
    explicit DragableCrystal(char32_t letter) : letter_(letter) {}
    static Ref<DragableCrystal> AddTo(const Ref<SceneObject>& parent, char32_t letter,
                                      Vec2 position, float scale);

    char32_t letter() const { return letter_; }
    bool GetIsBeingMoved() const { return finger_.has_value(); }
    void Hide(float seconds);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision&) override;
    void OnSuspended() override;
    void OnUnsuspend() override;
    void ReleaseTouch();

    char32_t letter_;
    std::optional<int> finger_;
    Vec2 touchPosition_{};
};

/// One letter of the word. It spits out the right crystal if that comes before its turn.
class PuzzleText final : public Behaviour {
public:
    PuzzleText(char32_t letter, bool isGiven) : letter_(letter), isPlaced_(isGiven) {}
    static Ref<PuzzleText> AddTo(const Ref<SceneObject>& parent, const Place& place,
                                 char32_t letter, float fontSize, bool isGiven);

    char32_t letter() const { return letter_; }
    bool isPlaced() const { return isPlaced_; }
    void SetNextInLine();
    void OnDrop(const Ref<DragableCrystal>& crystal);

private:
    void Accept(Ref<DragableCrystal> crystal);
    Routine SpitOut(Ref<DragableCrystal> crystal);

    char32_t letter_;
    bool isPlaced_;
    bool nextInLine_ = false;
    Ref<Label> textMesh_;
    /// One that came just too early still counts, if the turn comes while it is here.
    Ref<DragableCrystal> earlyCrystal_;
};

}  // namespace Tumo::Obsolete::Jigsaw::V1
