/*
 * Steers the camera's object by a fixed sequence in the late update: take over outside writes,
 * zoom, aim, move each axis, confine to the limits, add the shake and write the result. position_
 * holds the place without the shake, while appliedPosition_ and appliedSize_ remember what was
 * last written, so that a difference reveals a write from elsewhere. ShowAsIn, SetSize and
 * MoveInstantlyToTargets take over such writes first as well. Zooming comes before confining
 * because the limits depend on how much is visible.
 */
#include "platform/camera/camera_controller.h"

#include <algorithm>

#include "platform/core/static.h"
#include "platform/render/camera.h"

namespace {

// In the order of construction, which lets current() find the newest by searching from the back.
// Entries may have become null; the constructor clears those out.
Static<std::vector<Ref<CameraController>>> controllers;
constexpr std::size_t framesShown = 4;

float Confined(float center, float halfView, std::optional<float> low, std::optional<float> high) {
    // Must come first: with limits 0 and 10 and a half view of 6, the two clamps below would
    // contradict each other, and the last would win with 4 instead of the middle, 5.
    if (low && high && *high - *low < 2 * halfView) return (*low + *high) / 2;
    if (low) center = std::max(center, *low + halfView);
    if (high) center = std::min(center, *high - halfView);
    return center;
}

}  // namespace

Ref<CameraController> CameraController::current() {
    for (auto at = controllers->rbegin(); at != controllers->rend(); ++at) {
        if (*at && (*at)->sceneObject() && (*at)->sceneObject()->scene()) return *at;
    }
    return {};
}

CameraController::CameraController() {
    std::erase_if(*controllers, [](const auto& controller) { return !controller; });
    controllers->push_back(this);
}

Ref<Camera> CameraController::camera() const {
    return Get<Camera>();
}

std::vector<CameraController::Target> CameraController::targets() const {
    std::vector<Target> alive = targets_;
    std::erase_if(alive, [](const Target& target) { return !target.object; });
    return alive;
}

void CameraController::AddTarget(const Ref<SceneObject>& object, Vec2 influence, Vec2 offset) {
    if (!acceptNewTargets || std::ranges::count(targets_, object, &Target::object) > 0) return;
    targets_.push_back({object, influence, offset});
}

void CameraController::RemoveTarget(const Ref<SceneObject>& object) {
    if (refuseRemovingTargets) return;
    std::erase_if(targets_, [&](const Target& target) { return target.object == object; });
}

void CameraController::RemoveAllTargets() {
    if (!refuseRemovingTargets) targets_.clear();
}

void CameraController::ShowAsIn(std::int64_t frame) {
    // Comes first because it empties the history if the object was moved from outside.
    AdoptOutsideChanges();
    if (shown_.empty() || shown_.back().frame <= frame) return;
    while (!shown_.empty() && shown_.back().frame > frame) shown_.pop_back();
    // With frames 10 to 13 kept, asking for 11 drops 13 and 12 and returns to 11. Asking for 9
    // drops them all and leaves the view where it is.
    if (shown_.empty()) return;
    position_ = aim_ = shown_.back().position;
    velocity_ = {};
    ApplyPosition();
}

void CameraController::LetGo(const Ref<SceneObject>& object) {
    if (held_ == object) held_ = {};
}

Vec2 CameraController::WithinReach(Vec2 point) const {
    constexpr float nudge = 0.01f;
    const Vec2 half = visibleSize() / 2.f;
    for (const int axis : {0, 1}) {
        if (!FollowsAsHeld(axis)) continue;
        const float reach = heldFollowing.reach[axis] * half[axis];
        for (const float side : {-1.f, 1.f}) {
            Vec2 onward = position_;
            onward[axis] += side * nudge;
            // Tries a small step towards this side. If the limits push it back to the present
            // place, the view cannot move on there, and the point may go right up to the edge.
            const bool movesOn = WithinLimits(onward)[axis] != position_[axis];
            const float along = (point[axis] - position_[axis]) * side;
            if (movesOn && along > reach) point[axis] = position_[axis] + side * reach;
        }
    }
    return point;
}

Vec2 CameraController::HeldPace() const {
    Vec2 pace{};
    for (const int axis : {0, 1}) {
        if (FollowsAsHeld(axis)) pace[axis] = velocity_[axis];
    }
    return pace;
}

void CameraController::MoveInstantlyTo(Vec2 position) {
    // The aim moves too, or an axis without influence would glide back to its old aim. The history
    // is cleared so that ShowAsIn cannot undo the jump.
    position_ = aim_ = WithinLimits(position);
    velocity_ = {};
    shown_.clear();
    ApplyPosition();
}

void CameraController::MoveInstantlyToTargets() {
    AdoptOutsideChanges();
    Aim();
    MoveInstantlyTo(aim_);
}

float CameraController::size() const {
    const float actual = camera()->orthographicSize;
    // A size written from outside includes the speed zoom, so that is divided out: 10 at a factor
    // of 1.25 gives 8, which ApplySize turns into 10 again. Before anything is applied,
    // appliedSize_ is empty and the camera's own size is taken.
    return actual == appliedSize_ ? size_ : actual / zoomFactor_;
}

void CameraController::SetSize(float size, float seconds, Ease ease) {
    AdoptOutsideChanges();
    if (seconds > 0) {
        sizeChange_ = SizeChange{size_, size, seconds, ease};
        return;
    }
    sizeChange_.reset();
    size_ = size;
    ApplySize();
}

Vec2 CameraController::visibleSize() const {
    const Ref<Camera> view = camera();
    return 2 * view->orthographicSize * Vec2(view->aspect(), 1);
}

void CameraController::OnLateUpdate() {
    const float deltaTime = Time::deltaTime();
    AdoptOutsideChanges();
    Zoom(deltaTime);
    Aim();

    // Aiming within the limits makes it ease up to them instead of bumping into them.
    const Vec2 goal = WithinLimits(aim_);
    for (const int axis : {0, 1}) {
        if (FollowsAsHeld(axis)) {
            // It comes up to the pace gently, but stops at once: as a finger takes the target, and
            // as it leaves the band.
            const float pace = PaceAsHeld(axis);
            const float easing = heldFollowing.edgeSpeed / heldFollowing.easeSeconds * deltaTime;
            // Only a gain in the same direction is eased. With an edgeSpeed of 4 and easeSeconds
            // of 0.5 that is 8 units a second, each second; slowing and reversing take effect at
            // once.
            const bool faster =
                pace * velocity_[axis] >= 0 && std::abs(pace) > std::abs(velocity_[axis]);
            velocity_[axis] = faster ? Math::MoveTowards(velocity_[axis], pace, easing) : pace;
            position_[axis] += velocity_[axis] * deltaTime;
        } else {
            position_[axis] = Math::SmoothDamp(position_[axis], goal[axis], velocity_[axis],
                                               smoothTime[axis], deltaTime);
        }
    }
    const Vec2 confined = WithinLimits(position_);
    // Multiplies by 0 on an axis where the limits pushed the view back and by 1 elsewhere, so no
    // speed builds up against a limit.
    velocity_ *= Vec2(glm::equal(confined, position_));
    position_ = confined;
    shake_.Advance(deltaTime);
    ApplyPosition();
    shown_.push_back({Time::frameCount(), position_});
    if (shown_.size() > framesShown) shown_.pop_front();
}

void CameraController::AdoptOutsideChanges() {
    // Must precede the next line: size() recognises an outside write by its difference from the
    // old appliedSize_.
    size_ = size();
    appliedSize_ = camera()->orthographicSize;

    const Vec2 actual = sceneObject()->position2D();
    if (actual != appliedPosition_) {
        position_ = aim_ = actual - shake_.offset();
        shown_.clear();
    }
    appliedPosition_ = actual;
}

void CameraController::Aim() {
    std::erase_if(targets_, [](const Target& target) { return !target.object; });
    Vec2 sum{};
    Vec2 influence{};
    // A weighted mean on each axis: influence 1 at 0 and influence 3 at 10 aim at 7.5. Without
    // influence the aim stays, which also avoids a division by zero.
    for (const Target& target : targets_) {
        sum += target.influence * (target.object->position2D() + target.offset);
        influence += target.influence;
    }
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? followHorizontal : followVertical)) {
            aim_[axis] = position_[axis];
            velocity_[axis] = 0;
        } else if (influence[axis] > 0) {
            aim_[axis] = sum[axis] / influence[axis];
        }
    }
}

bool CameraController::FollowsAsHeld(int axis) const {
    if (!held_ || !(axis == 0 ? followHorizontal : followVertical)) return false;
    bool holdsIt = false;
    for (const Target& target : targets_) {
        if (target.object == held_) {
            holdsIt = target.influence[axis] > 0;
        } else if (target.influence[axis] > 0) {
            return false;  // A second target, such as a cage swung to, is framed with it as usual.
        }
    }
    return holdsIt;
}

float CameraController::PaceAsHeld(int axis) const {
    const float half = visibleSize()[axis] / 2;
    // The minimum keeps the division below from being by zero when the band has no width. With a
    // half view of 10 and a band of 0.2, a finger 9 from the centre is halfway into the band and
    // gives half of edgeSpeed.
    const float band = glm::max(heldFollowing.band[axis] * half, 0.01f);
    const float along = finger_[axis] - position_[axis];
    const float depth = glm::clamp((std::abs(along) - (half - band)) / band, 0.f, 1.f);
    return glm::sign(along) * depth * heldFollowing.edgeSpeed;
}

void CameraController::Zoom(float deltaTime) {
    if (sizeChange_) {
        SizeChange& change = *sizeChange_;
        change.elapsed += deltaTime;
        if (change.elapsed < change.seconds) {
            const float progress = Eased(change.ease, change.elapsed / change.seconds);
            size_ = Math::LerpUnclamped(change.from, change.to, progress);
        } else {
            size_ = change.to;
            sizeChange_.reset();
        }
    }

    // The velocity is still that of the previous frame. Speed 15.5, midway between 6 and 25, asks
    // for a factor midway between 1 and 1.25.
    const float haste =
        Math::InverseLerp(speedZoom.startSpeed, speedZoom.fullSpeed, glm::length(velocity_));
    const float wanted = speedZoom.enabled ? Math::Lerp(1.f, speedZoom.fullFactor, haste) : 1;
    zoomFactor_ =
        Math::SmoothDamp(zoomFactor_, wanted, zoomVelocity_, speedZoom.smoothTime, deltaTime);
    ApplySize();
}

Vec2 CameraController::WithinLimits(Vec2 position) const {
    const Vec2 half = visibleSize() / 2.f;
    return {Confined(position.x, half.x, limits.left, limits.right),
            Confined(position.y, half.y, limits.bottom, limits.top)};
}

void CameraController::ApplySize() {
    appliedSize_ = camera()->orthographicSize = size_ * zoomFactor_;
}

void CameraController::ApplyPosition() {
    sceneObject()->SetPosition(position_ + shake_.offset());
    // Read back instead of computed again, so that the exact comparison in AdoptOutsideChanges is
    // with what the object really reports.
    appliedPosition_ = sceneObject()->position2D();
}
