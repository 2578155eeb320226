#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/physics/contact_listener.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_listeners.h"

class Body;
class Collider;

namespace Tumo::Jigsaw::V2 {

class JigsawSlot;
struct State;

/// A letter that the child drags. It falls and collides while loose, and is inactive in a slot.
class JigsawCrystal : public Behaviour,
                      public IPressListener,
                      public IDragListener,
                      public IContactListener {
public:
    /// Of the trigger round a held crystal, which makes its neighbours too solid to pass through.
    static constexpr const char* optimizerTag = "CollisionModeOptimizer";

    Event<> onBeginDrag, onEndDrag;
    char32_t character = 0;
    Ref<Body> body;
    Ref<Collider> collider, collisionOptimizer;

    virtual void ReceiveState(std::shared_ptr<State> sharedState) {
        state = std::move(sharedState);
    }
    /// Whether a finger holds it.
    bool isActive() const { return finger_.has_value(); }
    bool isSlotted() const { return isSlotted_; }
    virtual void Slot();
    void PopOut();

protected:
    virtual void PickUp();
    virtual void Release() { CheckSlots(false); }
    virtual void PlaySound() const;
    void OnPhysicsStep() override;

    void Freeze();
    void UnFreeze();
    /// Covers that share of the way within the next step.
    void MoveToPoint(Vec2 point, float interpolant);
    /// The slot under it that would take it: one where it may stay, or else the nearest.
    Ref<JigsawSlot> FindSlot();
    void CheckSlots(bool forceUnslot);

    std::shared_ptr<State> state;

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;
    Vec2 ClampToScreen(Vec2 point) const;

    std::optional<int> finger_;
    Vec2 touchPosition_{};
    bool isSlotted_ = false;
};

/// A crystal that pulls the other letters of its group along once that group is due. They are
/// taken in together, or not at all.
class MagneticCrystal final : public JigsawCrystal {
public:
    void ReceiveState(std::shared_ptr<State> sharedState) override;
    void Slot() override;

private:
    void PickUp() override;
    void Release() override;
    void PlaySound() const override;
    void OnPhysicsStep() override;

    /// Equal letters are interchangeable: the one that is held stands for the first that is
    /// missing.
    void UpdateConnections();
    /// Where a partner belongs beside this one, as their slots lie.
    Vec2 PlaceOf(const MagneticCrystal& partner) const;
    bool IsGroupInPlace();
    void OnMagnetise(Vec2 point);
    void OnMagnetiseUp();
    int index() const;

    /// The group's other crystals, while this one is held.
    std::vector<Ref<MagneticCrystal>> partners_;
    /// Where a partner is pulling it.
    std::optional<Vec2> magneticPoint_;
};

}  // namespace Tumo::Jigsaw::V2
