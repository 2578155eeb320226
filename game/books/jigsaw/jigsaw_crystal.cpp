/*
 * Moves letters by finger and by physics, and offers them to slots. A press picks a crystal up,
 * each physics step turns the finger's place into a velocity, and lifting the finger starts the
 * search for a slot. MagneticCrystal extends these steps to bring the rest of a letter group
 * along. All crystals work on a shared State, whose pieces, slots and slotted flags go by the same
 * index, so ReceiveState must come before the first press.
 */
#include "game/books/jigsaw/jigsaw_crystal.h"

#include <algorithm>
#include <utility>

#include "game/books/jigsaw/jigsaw_setup.h"
#include "game/books/jigsaw/jigsaw_slot.h"
#include "game/books/jigsaw/jigsaw_state.h"
#include "game/books/jigsaw/text_reader.h"
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/audio_manager.h"
#include "game/content/audio/sounds.h"
#include "game/content/narration/asset_bundle_sounds.h"
#include "game/foundation/objects/motion_behaviours.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/render/camera.h"
#include "platform/text/unicode.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer/pointer_listeners.h"
#include "platform/ui/ui_rect.h"

namespace Tumo::Jigsaw::V2 {
namespace {

namespace Narrator = Audio::AssetBundleSounds::Narrator;

constexpr float uprightSeconds = 0.25f;
constexpr float popScale = 1.2f, popSeconds = 0.15f;
/// World units a second.
constexpr float audibleImpact = 1;
/// The share of its way that a pulled crystal covers in a second.
constexpr float pullRate = 20;

}  // namespace

void JigsawCrystal::OnPointerDown(const PointerEvent& event) {
    // The first finger keeps the crystal; a second one on it is ignored.
    if (isActive()) return;
    finger_ = event.pointerId;
    touchPosition_ = state->camera->ScreenToPlane(event.position);
    PickUp();
}

void JigsawCrystal::OnDrag(const PointerEvent& event) {
    if (finger_ == event.pointerId) touchPosition_ = state->camera->ScreenToPlane(event.position);
}

void JigsawCrystal::OnPointerUp(const PointerEvent& event) {
    if (finger_ != event.pointerId) return;
    // Cleared before Release, because IsGroupInPlace turns down a piece that is still held.
    finger_.reset();
    UnFreeze();
    onEndDrag.Raise();
    // A quick finger is ahead of the crystal, and it is the finger that the child has aimed.
    sceneObject()->SetPosition(ClampToScreen(state->camera->ScreenToPlane(event.position)));
    Release();
}

void JigsawCrystal::PickUp() {
    onBeginDrag.Raise();
    PlaySound();
    Freeze();
}

void JigsawCrystal::PlaySound() const {
    if (const auto clip = Narrator::Letters::TryFind(Unicode::Encode(character)))
        Audio::AudioManager::Play(clip, Audio::AudioChannels::Narrator);
}

void JigsawCrystal::Freeze() {
    Tween::CompleteAll(sceneObject());
    Tween::Rotate(sceneObject(), 0.f, uprightSeconds).SetEase(Ease::OutBack);
    // A quick finger can move the crystal far in one step, and continuous detection keeps it from
    // skipping through others.
    body->SetContinuous(true);
    body->SetRotationFrozen(true);
    body->SetGravityScale(0);
    collisionOptimizer->SetEnabled(true);
}

void JigsawCrystal::UnFreeze() {
    body->SetContinuous(false);
    body->SetRotationFrozen(false);
    body->SetGravityScale(1);
    collisionOptimizer->SetEnabled(false);
}

void JigsawCrystal::OnPhysicsStep() {
    if (isActive()) return MoveToPoint(touchPosition_, 1);
    const Vec2 at = sceneObject()->position2D();
    if (const Vec2 inside = ClampToScreen(at); inside != at) sceneObject()->SetPosition(inside);
}

// With 2 units to go and a step of 0.02 seconds, an interpolant of 1 gives 100 units a second and
// arrives in one step; 0.4 gives 40 and covers 0.8. Using velocity leaves collisions to the
// physics.
void JigsawCrystal::MoveToPoint(Vec2 point, float interpolant) {
    const Vec2 way = ClampToScreen(point) - sceneObject()->position2D();
    body->SetVelocity(way * Math::Clamp01(interpolant) / Time::fixedDeltaTime);
    body->SetAngularVelocity(0);
}

Vec2 JigsawCrystal::ClampToScreen(Vec2 point) const {
    // Only a quarter of the extents is kept inside, so a crystal may partly overhang the edge of
    // the play area.
    const Vec2 margin = collider->bounds().extents() / 4.f;
    const Rect area = state->bounds->area();
    return Rect{area.min + margin, area.max - margin}.ClosestPoint(point);
}

Ref<JigsawSlot> JigsawCrystal::FindSlot() {
    const Vec2 at = sceneObject()->position2D();
    const Rect reach = Rect::FromCenter(at, collider->bounds().extents());
    // A copy, so that the filtering below leaves the shared list whole.
    auto slots = state->slots;
    std::erase_if(slots, [&](const Ref<JigsawSlot>& slot) {
        return !slot->CanSlot(this) || !slot->Get<UiRect>()->worldBounds().Overlaps(reach);
    });
    if (slots.empty()) return {};
    return std::ranges::min(slots, {}, [&](const Ref<JigsawSlot>& slot) {
        // False sorts before true, so a slot where the piece may stay beats a nearer one where it
        // may not; distance decides between equals.
        return std::pair(!slot->CanSlotPiece(this),
                         glm::distance(slot->sceneObject()->position2D(), at));
    });
}

void JigsawCrystal::CheckSlots(bool forceUnslot) {
    if (const auto slot = FindSlot()) slot->TrySlot(this, forceUnslot);
}

void JigsawCrystal::Slot() {
    Tween::CompleteAll(sceneObject());
    isSlotted_ = true;
    finger_.reset();
    UnFreeze();
    sceneObject()->SetActive(false);
    sceneObject()->SetAngle(0);
    // Keeps physics off the crystal until PopOut has finished its swelling.
    body->SetKinematic(true);
}

void JigsawCrystal::PopOut() {
    isSlotted_ = false;
    sceneObject()->SetActive(true);
    // Remembered before the tween, so that a crystal of scale 1 swells to 1.2 and returns to
    // exactly 1.
    const Vec3 scale = sceneObject()->localScale();
    Tween::Scale(sceneObject(), scale * popScale, popSeconds).OnComplete([this, scale] {
        sceneObject()->SetLocalScale(scale);
        body->SetKinematic(false);
    });
}

void JigsawCrystal::OnCollisionEnter(const Collision& collision) {
    if (glm::length(collision.relativeVelocity) >= audibleImpact)
        AudioClipManager::Play(Sounds::UI_Jigsaw_Collide);
}

void JigsawCrystal::OnTriggerEnter(const Ref<Collider>& other) {
    if (other->sceneObject()->tag == optimizerTag) body->SetContinuous(true);
}

void JigsawCrystal::OnTriggerExit(const Ref<Collider>& other) {
    // A held crystal keeps the continuous detection that Freeze gave it, even when it leaves
    // another's trigger.
    if (other->sceneObject()->tag == optimizerTag && !isActive()) body->SetContinuous(false);
}

void MagneticCrystal::ReceiveState(std::shared_ptr<State> sharedState) {
    JigsawCrystal::ReceiveState(std::move(sharedState));
    // A letter slotted meanwhile can change which group is due, so a held crystal chooses its
    // partners anew.
    state->onSlottedChanged.Subscribe(this, [this] {
        if (isActive()) UpdateConnections();
    });
}

int MagneticCrystal::index() const {
    return state->IndexOf(const_cast<MagneticCrystal*>(this));
}

void MagneticCrystal::PickUp() {
    // Any pull must end before the base freezes the crystal, since ending it unfreezes. The
    // partners must be known by then too, because PlaySound looks at them.
    OnMagnetiseUp();
    UpdateConnections();
    JigsawCrystal::PickUp();
}

void MagneticCrystal::UpdateConnections() {
    for (const auto& partner : std::exchange(partners_, {})) partner->OnMagnetiseUp();
    // In "noon", holding the second "o" while the first is missing recasts it to index 1. Places
    // that are filled or parking, or whose piece is held, are passed over. The index is read
    // afresh on each pass, as a recast may change it.
    for (int i = 0; i < index(); i++) {
        if (state->slotted[i] || state->puzzle[i] != character || state->slots[i]->isParking() ||
            state->pieces[i]->isActive())
            continue;
        state->Recast(this, i);
    }
    const auto* group = state->ActiveGroupOf(index());
    if (!group) return;
    for (const int member : group->indicies) {
        if (member != index() && !state->slotted[member])
            partners_.push_back(state->pieces[member].As<MagneticCrystal>());
    }
}

void MagneticCrystal::PlaySound() const {
    const auto* group = state->connections.GetConnectionContainingIndex(index());
    // The letters of "sh" sound as one only when a partner comes along; otherwise the held letter
    // says its own name or sound. A group of one letter needs no partner.
    if (!group || !group->hasPhonetic() || (partners_.empty() && group->indicies.size() > 1))
        return JigsawCrystal::PlaySound();
    PlayPhonic(group->phonetic);
}

void MagneticCrystal::OnPhysicsStep() {
    // At a step of 0.02 seconds the share is 0.4, so a pulled crystal trails softly behind its
    // place.
    if (magneticPoint_) return MoveToPoint(*magneticPoint_, pullRate * Time::fixedDeltaTime);
    JigsawCrystal::OnPhysicsStep();
    for (const auto& partner : partners_) partner->OnMagnetise(PlaceOf(*partner));
}

Vec2 MagneticCrystal::PlaceOf(const MagneticCrystal& partner) const {
    const auto slotAt = [&](int i) { return state->slots[i]->sceneObject()->position2D(); };
    // With this crystal at x 10, its slot at 3 and the partner's at 5, the partner belongs at 12.
    return sceneObject()->position2D() + slotAt(partner.index()) - slotAt(index());
}

void MagneticCrystal::OnMagnetise(Vec2 point) {
    if (isActive() || isSlotted()) return;
    // Later calls only move the target; the first one also does the switching below.
    if (std::exchange(magneticPoint_, point)) return;
    // A pulled crystal passes through the others, so that they cannot hold it back from its
    // partner.
    collider->SetEnabled(false);
    onBeginDrag.Raise();
    Freeze();
}

void MagneticCrystal::OnMagnetiseUp() {
    // Does nothing for a crystal that is not pulled, so callers need not check.
    if (!std::exchange(magneticPoint_, std::nullopt)) return;
    collider->SetEnabled(true);
    UnFreeze();
    onEndDrag.Raise();
    body->SetVelocity(body->velocity() / 2.f);
}

bool MagneticCrystal::IsGroupInPlace() {
    std::vector<Ref<JigsawSlot>> taken;
    const auto fits = [&](const Ref<MagneticCrystal>& piece) {
        if (piece->isActive() || piece->isSlotted()) return false;
        const auto slot = piece->FindSlot();
        // Each piece needs a slot of its own, or two equal letters could both count on the same
        // one.
        if (!slot || !slot->CanSlotPiece(piece) || std::ranges::count(taken, slot) > 0)
            return false;
        taken.push_back(slot);
        return true;
    };
    return fits(this) && std::ranges::all_of(partners_, fits);
}

void MagneticCrystal::Release() {
    // Pulled partners lag behind, so they are set in their exact places before the group is
    // judged.
    for (const auto& partner : partners_) {
        if (partner->magneticPoint_ && FindSlot())
            partner->sceneObject()->SetPosition(PlaceOf(*partner));
    }
    // Decided before any piece is offered to a slot, since slotting would change the answer. The
    // whole group then shares it.
    const bool rejected = !partners_.empty() && !IsGroupInPlace();
    for (const auto& partner : std::exchange(partners_, {})) {
        if (!partner->isActive() && !partner->isSlotted()) partner->CheckSlots(rejected);
        partner->OnMagnetiseUp();
    }
    CheckSlots(rejected);
}

void MagneticCrystal::Slot() {
    // Lets the partners go, or they would stay without collider and gravity after the crystal that
    // pulls them is gone.
    for (const auto& partner : std::exchange(partners_, {})) partner->OnMagnetiseUp();
    OnMagnetiseUp();
    JigsawCrystal::Slot();
}

}  // namespace Tumo::Jigsaw::V2
