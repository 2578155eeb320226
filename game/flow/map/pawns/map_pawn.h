#pragma once

#include <optional>

#include "game/foundation/actor_index.h"
#include "game/foundation/objects/visitable.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_listeners.h"

class Image;

/// A Verozero that has come out on the map. The child can carry it to a mission or a house.
class MapPawn final : public Behaviour, public IPressListener, public IDragListener {
public:
    ActorIndex actorIndex = ActorIndex::none;
    Ref<Image> shadowImg;
    /// The figure, which is lifted off its shadow while it is held.
    Ref<SceneObject> pawn;

    /// Since the end of the previous frame.
    Vec3 deltaMovement() const { return sceneObject()->position() - previousPosition_; }
    void FaceMovingDirection();
    /// Goes to a point while it shrinks or grows, as into or out of a door.
    void Walk(Vec3 position, float scale, float seconds = 0.3f);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override { previousPosition_ = sceneObject()->position(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void SetShadowAlpha(float alpha);
    /// What it would visit if it were dropped now.
    Ref<IVisitable> FindTarget() const;

    std::optional<int> assignedFingerIndex_;
    Vec2 fingerPosition_{};
    Vec2 defaultPawnLocalPos_{};
    Vec3 previousPosition_{};
    Ref<IVisitable> hoverTarget_;
};

/// Holds the map's pawns, and finds what they can visit.
class MapPawnManager final : public Behaviour {
public:
    static inline Ref<MapPawnManager> instance;
    /// Each house takes its own pawn back in.
    static inline Event<> OnAllGoHomeEvent;

    static void OrderAllToGoHome() { OnAllGoHomeEvent.Raise(); }
    /// A new pawn at a world position, at full size.
    Ref<MapPawn> CreatePawn(ActorIndex actor, Vec3 position) const;
    /// Empty if nothing can be visited. Of two equally near, a house goes before a mission.
    Ref<IVisitable> GetClosestVisitable(const Ref<SceneObject>& mapCharacter) const;

private:
    void OnCreate() override { instance = this; }
};
