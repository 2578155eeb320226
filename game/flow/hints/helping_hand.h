#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/tween/tween.h"

class Camera;
class Image;

namespace Tumo::Obsolete::HelpingHand {

/// The side from which the hand comes.
enum class Direction { left, up, right, down };

/// The troll's hand, which reaches in to show a child what to touch. It lies on an overlay of its
/// own, so it can point into the world and at any canvas alike. A new gesture ends the one before.
class HelpingHand final : public Behaviour {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    /// A stop on the way along a letter.
    struct Checkpoint {
        Ref<SceneObject> object;
        bool firstOfNewLine = false;
    };

    /// Its pivot is the fingertip.
    Ref<Image> picture;

    /// The camera that sees targets in the world. Without one it is the main camera.
    void SetNewCamera(Ref<Camera> camera) { cam_ = std::move(camera); }

    void PointAt(const Ref<SceneObject>& target, Direction direction);
    void ScratchAt(const Ref<SceneObject>& target, Direction direction);
    /// Scratches at the middle of the UI object's side that faces the way the hand comes in, so
    /// that the hand covers none of it: a word that it points at stays readable.
    void ScratchAtSideOf(const Ref<SceneObject>& target, Direction direction);
    void CarefullyPoke(const Ref<SceneObject>& target, Direction direction);
    void SwipeFromTo(const Ref<SceneObject>& from, const Ref<SceneObject>& to, Direction direction);
    void TapAllObjects(const Objects& objects, Direction direction);
    void FollowPath(const Objects& path, float timeBetweenPoints, Direction direction);
    /// Traces a letter, showing the overlay and each checkpoint as it gets there.
    void FollowPathVowelLock(Ref<SceneObject> previewOverlay, std::vector<Checkpoint> path,
                             float timeBetweenPoints, Direction direction);

    /// The side of the screen, left or right, that is nearer the object.
    Direction SideNearestTo(const Ref<SceneObject>& target) const;

    /// Ends the gesture, and hides the hand.
    void Park();
    bool isShowing() const { return gesture_.isPlaying(); }

private:
    /// Where an object is seen, in the space that the hand moves in.
    Vec2 PointOf(const Ref<SceneObject>& target) const;
    /// The same for the middle of the side of a UI object that faces the hand's way in; its middle
    /// for an object that lies on no canvas.
    Vec2 SidePointOf(const Ref<SceneObject>& target, Direction direction) const;
    void ScratchAtPoint(Vec2 point, Direction direction);
    void PlaceHandOutsideScreen(Vec2 target, Direction direction);
    /// A little way back from the point, towards where the hand came from.
    Vec2 ShortOf(Vec2 point) const;
    void ReachSlowly(const Ref<SceneObject>& target, Direction direction);
    void MoveTo(Vec2 point, float seconds, Ease ease = Ease::OutQuad);
    void GoHome(float seconds, Ease ease = Ease::OutQuad);
    void Tilt(float inSeconds, float outAt, float outSeconds);
    static void TrollGrunt();

    Ref<Camera> cam_;
    TweenSequence gesture_;
    Vec2 home_{};
};

}  // namespace Tumo::Obsolete::HelpingHand
