/*
 * Plays gestures with a hand that slides in from a screen edge, acts at a target and goes back. A
 * gesture begins with PlaceHandOutsideScreen, which fixes home_, ends the gesture before it and
 * opens a new sequence. MoveTo and GoHome then append to that sequence, while Tilt lays its turns
 * beside them at set times. When the sequence completes, Park hides the picture. All positions are
 * in the local space of the hand's parent.
 */
#include "game/flow/hints/helping_hand.h"

#include "game/level/verozero/sfx.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"

namespace Tumo::Obsolete::HelpingHand {
namespace {

/// How far short of its target it stops, and how far beyond the screen it begins.
constexpr float hover = 36;
constexpr float beyondScreen = 160;
constexpr float tiltDegrees = 25;
constexpr float reachSeconds = 0.75f, slowReachSeconds = 2.2f, leaveSeconds = 1.5f;
// Even, so that the yoyo ends where it began, short of the target. Ten legs of 0.1 seconds make a
// second of scratching.
constexpr int scratchLegs = 10;

}  // namespace

void HelpingHand::PointAt(const Ref<SceneObject>& target, Direction direction) {
    PlaceHandOutsideScreen(PointOf(target), direction);
    MoveTo(ShortOf(PointOf(target)), reachSeconds, Ease::OutSine);
    gesture_.AppendCallback(TrollGrunt).AppendInterval(1);
    GoHome(leaveSeconds, Ease::InSine);
    // The second turn begins with the way home, after 0.75 seconds of reaching and 1 of waiting.
    Tilt(reachSeconds, 1.75f, leaveSeconds);
}

void HelpingHand::ScratchAt(const Ref<SceneObject>& target, Direction direction) {
    ScratchAtPoint(PointOf(target), direction);
}

void HelpingHand::ScratchAtSideOf(const Ref<SceneObject>& target, Direction direction) {
    ScratchAtPoint(SidePointOf(target, direction), direction);
}

void HelpingHand::ScratchAtPoint(Vec2 point, Direction direction) {
    PlaceHandOutsideScreen(point, direction);
    MoveTo(ShortOf(point), reachSeconds, Ease::OutSine);
    gesture_.Append(
        Tween::LocalMove(sceneObject(), point, 0.1f).SetLoops(scratchLegs, Tween::Loop::Yoyo));
    GoHome(leaveSeconds);
}

void HelpingHand::CarefullyPoke(const Ref<SceneObject>& target, Direction direction) {
    constexpr float sneakSeconds = 4, flinchSeconds = 0.25f;
    PlaceHandOutsideScreen(PointOf(target), direction);
    // Goes right up to the target, where PointAt stops short of it.
    MoveTo(PointOf(target), sneakSeconds, Ease::InQuad);
    gesture_.AppendCallback(TrollGrunt);
    GoHome(flinchSeconds);
    Tilt(sneakSeconds, sneakSeconds, flinchSeconds);
}

void HelpingHand::SwipeFromTo(const Ref<SceneObject>& from, const Ref<SceneObject>& to,
                              Direction direction) {
    PlaceHandOutsideScreen(PointOf(from), direction);
    MoveTo(PointOf(from), reachSeconds);
    gesture_.AppendCallback(TrollGrunt).AppendInterval(0.25f);
    MoveTo(PointOf(to), 1);
    gesture_.AppendCallback(TrollGrunt).AppendInterval(0.75f);
    GoHome(leaveSeconds);
    // 2.75 is the sum of what comes before the way home: 0.75 + 0.25 + 1 + 0.75. If a step
    // changes, this has to follow.
    Tilt(reachSeconds, 2.75f, leaveSeconds);
}

void HelpingHand::TapAllObjects(const Objects& objects, Direction direction) {
    if (objects.empty()) return;
    ReachSlowly(objects.front(), direction);
    gesture_.AppendCallback(TrollGrunt);
    for (std::size_t i = 1; i < objects.size(); i++) {
        MoveTo(PointOf(objects[i]), 0.8f);
        gesture_.AppendCallback(TrollGrunt).AppendInterval(0.4f);
    }
    GoHome(leaveSeconds, Ease::InSine);
}

void HelpingHand::FollowPath(const Objects& path, float timeBetweenPoints, Direction direction) {
    if (path.empty()) return;
    ReachSlowly(path.front(), direction);
    gesture_.AppendCallback(TrollGrunt);
    for (std::size_t i = 1; i < path.size(); i++) MoveTo(PointOf(path[i]), timeBetweenPoints);
    GoHome(leaveSeconds, Ease::InSine);
}

void HelpingHand::FollowPathVowelLock(Ref<SceneObject> previewOverlay, std::vector<Checkpoint> path,
                                      float timeBetweenPoints, Direction direction) {
    if (path.empty()) return;
    // Queues the change at its place in the sequence. The object may be gone by then, so it is
    // tested when the callback runs.
    const auto show = [this](const Ref<SceneObject>& object, bool shown) {
        gesture_.AppendCallback([object, shown] {
            if (object) object->SetActive(shown);
        });
    };
    ReachSlowly(path.front().object, direction);
    show(path.front().object, true);
    show(previewOverlay, true);
    for (const Checkpoint& stop : path) {
        // The first stop is the one that the hand is already on, so its move is a pause there.
        MoveTo(PointOf(stop.object), stop.firstOfNewLine ? 0.5f : timeBetweenPoints);
        show(stop.object, true);
    }
    GoHome(leaveSeconds, Ease::InSine);
    show(previewOverlay, false);
    // Leaves the first checkpoint showing and hides the others: three stops get true, false,
    // false.
    for (const Checkpoint& stop : path) show(stop.object, &stop == &path.front());
}

void HelpingHand::Park() {
    gesture_.Kill();
    picture->sceneObject()->SetActive(false);
}

Direction HelpingHand::SideNearestTo(const Ref<SceneObject>& target) const {
    const Rect screen = sceneObject()->parent()->Get<UiRect>()->rect();
    return PointOf(target).x < screen.center().x ? Direction::left : Direction::right;
}

// Goes by way of the screen, since a target may be on a canvas or in the world. The gestures
// measure it while they are being built, so a target that moves later is not followed.
Vec2 HelpingHand::PointOf(const Ref<SceneObject>& target) const {
    std::optional<Vec2> onScreen = Ui::ScreenPointOf(target);
    if (!onScreen) onScreen = (cam_ ? cam_ : Camera::main())->WorldToScreen(target->position());
    return sceneObject()->parent()->InverseTransformPoint({*onScreen, 0});
}

// Takes the middle of that edge: in a rect from (-50, -20) to (50, 20), left is (-50, 0) before
// the conversion. A target without a rect or a canvas gets its PointOf.
Vec2 HelpingHand::SidePointOf(const Ref<SceneObject>& target, Direction direction) const {
    const Ref<UiRect> rect = target->Get<UiRect>();
    if (!rect || !Canvas::Of(target)) return PointOf(target);
    const Rect area = rect->rect();
    Vec2 side = area.center();
    switch (direction) {
        case Direction::left: side.x = area.min.x; break;
        case Direction::right: side.x = area.max.x; break;
        case Direction::up: side.y = area.max.y; break;
        case Direction::down: side.y = area.min.y; break;
    }
    return sceneObject()->parent()->InverseTransformPoint({rect->LocalToScreen(side), 0});
}

void HelpingHand::PlaceHandOutsideScreen(Vec2 target, Direction direction) {
    // It comes straight in from its side, so that its arm lies only between that edge and the
    // target, and not across what is on the way there.
    const Rect screen = sceneObject()->parent()->Get<UiRect>()->rect().Grown(beyondScreen);
    switch (direction) {
        case Direction::left: home_ = {screen.min.x, target.y}; break;
        case Direction::right: home_ = {screen.max.x, target.y}; break;
        case Direction::up: home_ = {target.x, screen.max.y}; break;
        case Direction::down: home_ = {target.x, screen.min.y}; break;
    }

    // The picture points down, and its arm trails the way that it came.
    picture->sceneObject()->SetLocalAngle(Math::AngleOf(home_ - target) - 90);
    picture->sceneObject()->SetActive(true);
    sceneObject()->SetLocalPosition(home_);
    // Clears a tilt that an interrupted gesture may have left. The way in is turned on the picture
    // instead, so the two angles do not mix.
    sceneObject()->SetLocalAngle(0);
    gesture_.Kill();
    gesture_ = Tween::Sequence(this);
    gesture_.OnComplete([this] { Park(); });
}

Vec2 HelpingHand::ShortOf(Vec2 point) const {
    // With home_ at (-800, 0) and the point at (100, 0) this gives (64, 0). It needs the home_ of
    // this gesture, so the hand must be placed first.
    return point + Math::Normalized(home_ - point) * hover;
}

void HelpingHand::ReachSlowly(const Ref<SceneObject>& target, Direction direction) {
    PlaceHandOutsideScreen(PointOf(target), direction);
    MoveTo(PointOf(target), slowReachSeconds, Ease::OutSine);
}

void HelpingHand::MoveTo(Vec2 point, float seconds, Ease ease) {
    gesture_.Append(Tween::LocalMove(sceneObject(), point, seconds).SetEase(ease));
}

void HelpingHand::GoHome(float seconds, Ease ease) {
    MoveTo(home_, seconds, ease);
}

void HelpingHand::Tilt(float inSeconds, float outAt, float outSeconds) {
    const auto& hand = sceneObject();
    // Insert counts from the start of the sequence and runs beside the appended moves, so the
    // caller has to work out outAt from the lengths of its steps.
    gesture_.Insert(0, Tween::LocalRotate(hand, tiltDegrees, inSeconds).SetEase(Ease::OutSine))
        .Insert(outAt, Tween::LocalRotate(hand, -tiltDegrees, outSeconds).SetEase(Ease::InSine));
}

void HelpingHand::TrollGrunt() {
    SFX::CantReadResponse();
}

}  // namespace Tumo::Obsolete::HelpingHand
