#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/camera/camera_shake.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/ease.h"

class Camera;

/// The edges of the world that the view stays within. Each may be absent.
struct CameraLimits {
    std::optional<float> left, right, bottom, top;
};

/// Moves and zooms the orthographic Camera of its object, in the late update, to follow targets.
///
/// On each axis it aims at the mean of its targets, weighted by their influence on that axis. With
/// no influence on an axis it goes on to where it last aimed. A position or size written straight
/// to the camera is taken over. Sizes are half the view's height.
///
/// A target that a finger holds is followed on each axis on which it is the only target, by where
/// the finger is: not at all while the finger is anywhere but in a narrow band along an edge of the
/// view, so that the world under a finger stays where it was and what the child aims at stays
/// where it is seen, and gently onward while it rests in the band. Followed as the others, the
/// world would slide under the finger, and the child would overshoot what it aimed at.
class CameraController final : public Behaviour {
public:
    struct Target {
        Ref<SceneObject> object;
        Vec2 influence{1, 1};
        Vec2 offset{};
    };

    /// Widens the view while the camera travels fast.
    struct SpeedZoom {
        bool enabled = false;
        float startSpeed = 6;
        float fullSpeed = 25;
        float fullFactor = 1.25f;
        float smoothTime = 0.8f;
    };

    /// The one that was made last and is still there, or none. It is found before its hooks run.
    static Ref<CameraController> current();

    CameraController();

    bool followHorizontal = true;
    bool followVertical = true;
    /// About how long it takes to catch up, on each axis.
    Vec2 smoothTime{0.2f, 0.2f};
    /// A view that is too large for two opposite limits is centred between them.
    CameraLimits limits;
    SpeedZoom speedZoom;

    /// How a held target is followed.
    struct HeldFollowing {
        /// How wide the band along each edge is, as shares of half the view's width and height.
        Vec2 band{0.2f, 0.2f};
        /// How near to the view's edges it is carried, as shares of half the view's width and
        /// height, wherever the view can move on: to the band across, and up and down to the
        /// edges, as the view would rise faster with it, and the words below would leave the view.
        Vec2 reach{0.8f, 1};
        /// World units a second with the finger at the edge, and less as it rests nearer the band's
        /// inner side.
        float edgeSpeed = 4;
        /// How long the view takes to come up to that pace: a finger that only passes through the
        /// band hardly moves it.
        float easeSeconds = 0.5f;
    };
    HeldFollowing heldFollowing;

    /// While false, AddTarget is ignored.
    bool acceptNewTargets = true;
    /// While true, RemoveTarget and RemoveAllTargets are ignored.
    bool refuseRemovingTargets = false;

    Ref<Camera> camera() const;

    /// Those that still exist, in the order in which they were added.
    std::vector<Target> targets() const;
    /// Does nothing for an object that is a target already.
    void AddTarget(const Ref<SceneObject>& object, Vec2 influence = {1, 1}, Vec2 offset = {});
    void RemoveTarget(const Ref<SceneObject>& object);
    void RemoveAllTargets();

    /// A finger at that world point holds the object; call it again as the finger moves. The object
    /// is followed as a held target while it is a target.
    void Hold(const Ref<SceneObject>& object, Vec2 finger) {
        held_ = object;
        finger_ = finger;
    }
    /// Puts the view back, stopped, where it was in that frame's picture, if it has glided on
    /// since: a finger that came down on that picture then holds the world that the child saw
    /// under it, however long the frames that were being made meanwhile took. Only the latest
    /// few frames are kept, and none from before the view was moved or resized from outside.
    void ShowAsIn(std::int64_t frame);
    /// Does nothing when another object is held.
    void LetGo(const Ref<SceneObject>& object);
    const Ref<SceneObject>& held() const { return held_; }
    /// Where a finger at the world point carries the held target: no nearer to an edge of the view
    /// than its reach, on each axis on which it is followed as held, towards each side where the
    /// view can move on. Carried up to the edge, it would meet what lies beyond unseen, under the
    /// finger.
    Vec2 WithinReach(Vec2 point) const;
    /// How fast the view carries the held target on, on each axis on which it is followed as held:
    /// a pace that the finger did not give it.
    Vec2 HeldPace() const;

    /// Both keep to the limits.
    void MoveInstantlyTo(Vec2 position);
    void MoveInstantlyToTargets();

    /// Without the speed zoom.
    float size() const;
    /// Replaces a change that is under way. With no duration it holds on return.
    void SetSize(float size, float seconds = 0, Ease ease = Ease::InOutSine);
    /// The view's width and height in the world now.
    Vec2 visibleSize() const;

    /// Replaces a shake that is under way. A shake may show what lies beyond the limits.
    void Shake(const CameraShake::Settings& settings) { shake_.Start(settings); }
    void StopShaking() { shake_.Stop(); }

private:
    struct SizeChange {
        float from, to, seconds;
        Ease ease;
        float elapsed = 0;
    };

    void OnLateUpdate() override;

    void AdoptOutsideChanges();
    void Aim();
    bool FollowsAsHeld(int axis) const;
    float PaceAsHeld(int axis) const;
    void Zoom(float deltaTime);
    Vec2 WithinLimits(Vec2 position) const;
    void ApplySize();
    void ApplyPosition();

    struct Shown {
        std::int64_t frame;
        Vec2 position;
    };

    std::vector<Target> targets_;
    /// Where the latest frames left the view, the latest last.
    std::deque<Shown> shown_;
    Ref<SceneObject> held_;
    Vec2 finger_{};
    Vec2 position_{};  // Without the shake.
    Vec2 aim_{};
    Vec2 velocity_{};
    float size_ = 0;
    std::optional<SizeChange> sizeChange_;
    float zoomFactor_ = 1;
    float zoomVelocity_ = 0;
    CameraShake shake_;
    std::optional<Vec2> appliedPosition_;
    std::optional<float> appliedSize_;
};
