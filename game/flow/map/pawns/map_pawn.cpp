/*
 * Lets a finger carry a pawn over the map. A press claims the pawn and lifts its figure, a drag
 * only notes where the finger is, and each update moves the pawn after it and enlarges what it
 * would visit. Letting go sets the figure down and makes the visit. The manager creates pawns and
 * searches the map for the nearest thing to visit.
 */
#include "game/flow/map/pawns/map_pawn.h"

#include <algorithm>

#include "game/content/audio/audio_clip_manager.h"
#include "game/flow/map/map_pictures.h"
#include "game/flow/map/map_supervisor.h"
#include "game/level/verozero/verozero_picture.h"
#include "platform/core/enum_names.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "platform/ui/widgets/widgets.h"

namespace {

constexpr float liftHeight = 70, liftSeconds = 0.3f;
constexpr float restingShadow = 0.25f, heldShadow = 0.5f, shadowSeconds = 0.5f;
/// The share of the way to the finger that it goes each frame.
constexpr float trailing = 0.5f;

float DistanceBetween(const IVisitable& visitable, const SceneObject& object) {
    return glm::distance(visitable.GetTransform()->position2D(), object.position2D());
}

// The root is what travels over the map. Lifting and mirroring touch only the figure, so the
// shadow stays on the ground. The shadow starts clear and fades in when the pawn is created.
void BuildPawn(const Ref<SceneObject>& root, ActorIndex actor) {
    UiRect::Of(root)->SetSize(Vec2(Theme::childTarget));
    const auto pawn = root->Add<MapPawn>();
    pawn->actorIndex = actor;
    pawn->shadowImg = AddImage(root, "Shadow", Place::Center({58, 18}, {0, -32}),
                               {.sprite = "basic/shapes/circle", .color = Theme::ink.WithAlpha(0)});
    pawn->pawn = AddHitArea(root, "Figure", Place::Center(Vec2(Theme::childTarget)))->sceneObject();
    VerozeroPicture::AddToCanvas(pawn->pawn, actor, Place::Center({80, 80}));
}

}  // namespace

void MapPawn::OnCreate() {
    // The figure and the shadow must be set before this runs, as both are used here. The figure's
    // resting height is kept for when it is put down.
    defaultPawnLocalPos_ = pawn->localPosition();
    previousPosition_ = sceneObject()->position();
    SetShadowAlpha(restingShadow);
}

void MapPawn::SetShadowAlpha(float alpha) {
    // Ends a fade that still runs, or a quick press and release would leave two of them pulling at
    // the same alpha.
    Tween::CompleteAll(shadowImg);
    Tween::Fade(shadowImg, alpha, shadowSeconds);
}

void MapPawn::FaceMovingDirection() {
    // A move of (-3, 5) gives a scale of -1 and mirrors the figure. Without sideways movement it
    // keeps facing the way it did.
    if (const float x = deltaMovement().x; x != 0) pawn->SetLocalScale(Math::Sign(x), 1);
}

void MapPawn::Walk(Vec3 position, float scale, float seconds) {
    // An earlier walk jumps to its end first. The scale goes on the root, so it doesn't disturb
    // the mirroring on the figure.
    Tween::CompleteAll(sceneObject());
    Tween::Scale(sceneObject(), scale, seconds);
    Tween::Move(sceneObject(), position, seconds).OnUpdate([this] { FaceMovingDirection(); });
}

void MapPawn::OnPointerDown(const PointerEvent& event) {
    // The first finger keeps the pawn; a second one is ignored until that one lets go.
    if (assignedFingerIndex_ || !MapSupervisor::isMapReady()) return;
    assignedFingerIndex_ = event.pointerId;
    fingerPosition_ = event.position;
    Tween::CompleteAll(pawn);
    Tween::LocalMoveY(pawn, liftHeight, liftSeconds);
    SetShadowAlpha(heldShadow);
    AudioClipManager::Play(Sounds::Map_Interactables_PopOut);
}

void MapPawn::OnDrag(const PointerEvent& event) {
    if (event.pointerId == assignedFingerIndex_) fingerPosition_ = event.position;
}

void MapPawn::OnUpdate() {
    if (!assignedFingerIndex_ || !MapSupervisor::isMapReady()) return;
    const Ref<SceneObject>& self = sceneObject();
    // Halves the remaining distance each frame: 80 units become 40, then 20, then 10. The pawn
    // stays where it is if the finger has no point in the parent's plane.
    if (const auto finger = UiRect::Of(self->parent())->ScreenToWorld(fingerPosition_))
        self->SetPosition(Math::Lerp(self->position(), *finger, trailing));
    FaceMovingDirection();

    const auto target = FindTarget();
    // Scaling starts only when the target changes, not on each frame spent above it.
    if (target == hoverTarget_) return;
    if (hoverTarget_) hoverTarget_->ScaleDown();
    hoverTarget_ = target;
    if (hoverTarget_) hoverTarget_->ScaleUp();
}

void MapPawn::OnPointerUp(const PointerEvent& event) {
    // An empty finger index equals no pointer, so a release without an accepted press ends here
    // too.
    if (event.pointerId != assignedFingerIndex_) return;
    assignedFingerIndex_.reset();
    if (!MapSupervisor::isMapReady()) return;
    Tween::CompleteAll(pawn);
    Tween::LocalMoveY(pawn, defaultPawnLocalPos_.y, liftSeconds).SetEase(Ease::OutBounce);
    SetShadowAlpha(restingShadow);
    if (const auto target = FindTarget()) target->Visit(this);
}

// Only the nearest candidate counts. If it is 50 away and its limit is 40, there is no target,
// even if a farther one has a wider limit.
Ref<IVisitable> MapPawn::FindTarget() const {
    const auto closest = MapPawnManager::instance->GetClosestVisitable(sceneObject());
    const bool isOnIt = closest && DistanceBetween(*closest, *sceneObject()) <
                                       closest->GetMaxVisitDistanceTreshold();
    return isOnIt ? closest : Ref<IVisitable>();
}

Ref<MapPawn> MapPawnManager::CreatePawn(ActorIndex actor, Vec3 position) const {
    const Template pawn("Pawn " + EnumName(actor),
                        [actor](const Ref<SceneObject>& root) { BuildPawn(root, actor); });
    return pawn.Instantiate(position, 0, sceneObject())->Get<MapPawn>();
}

Ref<IVisitable> MapPawnManager::GetClosestVisitable(const Ref<SceneObject>& mapCharacter) const {
    // The houses come before the nodes in the hierarchy.
    auto candidates = sceneObject()->parent()->GetAllInChildren<IVisitable>();
    // Taken out before the search, so that a closed place nearby can't hide an open one behind it.
    std::erase_if(candidates, [](const auto& candidate) { return !candidate->IsVisitable(); });
    // The minimum of an empty range is undefined. Of equal distances it returns the first, which
    // is why the hierarchy's order matters.
    if (candidates.empty()) return {};
    return std::ranges::min(candidates, {}, [&](const Ref<IVisitable>& candidate) {
        return DistanceBetween(*candidate, *mapCharacter);
    });
}
