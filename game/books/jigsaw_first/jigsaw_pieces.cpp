/*
 * Moves crystals under a finger by physics and settles which slot takes them. A press ties one
 * pointer to the crystal, physics steps steer its body towards the touch, and letting go offers it
 * to the slot under its centre. A slot of the same letter accepts it if its turn has come;
 * otherwise it hides the crystal for a while and then gives it back. Accepting runs through the
 * manager to the next open slot, which may in turn accept a crystal it has only just hidden.
 */
#include "game/books/jigsaw_first/jigsaw_pieces.h"

#include "game/books/jigsaw/crystal_templates.h"
#include "game/books/jigsaw_first/jigsaw_manager.h"
#include "game/content/audio/audio_clip_manager.h"
#include "game/content/audio/sounds.h"
#include "game/content/words/consonant.h"
#include "game/foundation/current_language.h"
#include "game/foundation/objects/motion_behaviours.h"
#include "game/foundation/state_machine/triggers.h"
#include "platform/async/delayed_call.h"
#include "platform/async/wait.h"
#include "platform/core/color.h"
#include "platform/core/time.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_listener.h"
#include "platform/render/camera.h"
#include "platform/text/unicode.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/pointer/pointer_listeners.h"
#include "platform/ui/widgets/elements.h"
#include "platform/ui/widgets/theme.h"

namespace Tumo::Obsolete::Jigsaw::V1 {
namespace {

namespace Look = Tumo::Jigsaw::V2;

constexpr Color emptyColor = Theme::ink.WithAlpha(0.4f);
constexpr float uprightSeconds = 0.5f;
// Together these make 1 second, the time an early crystal stays hidden.
constexpr float graceSeconds = 0.15f, heldSeconds = 0.7f, swellSeconds = 0.15f;

}  // namespace

Ref<DragableCrystal> DragableCrystal::AddTo(const Ref<SceneObject>& parent, char32_t letter,
                                            Vec2 position, float scale) {
    const auto root =
        AddRect(parent, "Crystal " + Unicode::Encode(letter), Place::Center({}, position))
            ->sceneObject();
    Look::AddCrystalFace(root, letter, CurrentLanguage());
    root->SetLocalScale(scale);
    root->Add<Body>();
    root->Add<BoxCollider>(Look::JigsawCrystalData::SizeOf(letter));
    return root->Add<DragableCrystal>(letter);
}

void DragableCrystal::OnPointerDown(const PointerEvent& event) {
    // A second finger is ignored until the first lets go.
    if (isSuspended() || finger_) return;
    finger_ = event.pointerId;
    // Sets the target at once, so the first physics step does not steer to the previous touch. It
    // needs finger_ set first, as OnDrag ignores other pointers.
    OnDrag(event);
    Consonant{Unicode::Encode(Unicode::ToLower(letter_))}.PlaySFX(true);
    Tween::Rotate(sceneObject(), 0.f, uprightSeconds).SetEase(Ease::OutBounce);
    Get<Body>()->SetRotationFrozen(true);
    Get<Body>()->SetContinuous(true);
    sceneObject()->SetAsLastSibling();
}

void DragableCrystal::OnDrag(const PointerEvent& event) {
    if (finger_ == event.pointerId) touchPosition_ = Camera::main()->ScreenToPlane(event.position);
}

void DragableCrystal::OnPhysicsStep() {
    // At this speed a step covers half the remaining distance: 8 units away becomes 4, then 2.
    // Using velocity instead of setting the position leaves collisions in play.
    if (finger_)
        Get<Body>()->SetVelocity((touchPosition_ - sceneObject()->position2D()) /
                                 (2 * Time::fixedDeltaTime));
    // A free crystal whose centre has left the view is brought back to the middle and stopped, so
    // it can't be lost.
    if (const Rect view = Camera::main()->visibleRect();
        !finger_ && !view.Contains(sceneObject()->position2D())) {
        sceneObject()->SetPosition(view.center());
        Get<Body>()->Stop();
    }
}

void DragableCrystal::OnPointerUp(const PointerEvent& event) {
    if (finger_ != event.pointerId) return;
    ReleaseTouch();
    // The crystal trails the finger, and its own centre decides the slot, not the touch point.
    if (const auto slot = JigsawManager::instance()->SlotAt(sceneObject()->position2D()))
        slot->OnDrop(this);
}

void DragableCrystal::ReleaseTouch() {
    finger_.reset();
    Tween::KillAll(sceneObject());
    Get<Body>()->SetRotationFrozen(false);
    Get<Body>()->SetContinuous(false);
}

void DragableCrystal::Hide(float seconds) {
    sceneObject()->SetActive(false);
    CallAfterRealTime(this, seconds, [this] { sceneObject()->SetActive(true); });
}

void DragableCrystal::OnCollisionEnter(const Collision&) {
    AudioClipManager::Play(Sounds::UI_Jigsaw_Collide);
}

// Suspending ends the hold without offering the crystal to a slot. The body is made kinematic so
// that forces and hits don't move it meanwhile.
void DragableCrystal::OnSuspended() {
    ReleaseTouch();
    Get<Body>()->SetKinematic(true);
    Get<Body>()->Stop();
}

void DragableCrystal::OnUnsuspend() {
    Get<Body>()->SetKinematic(false);
}

Ref<PuzzleText> PuzzleText::AddTo(const Ref<SceneObject>& parent, const Place& place,
                                  char32_t letter, float fontSize, bool isGiven) {
    const auto root = AddRect(parent, Unicode::Encode(letter), place)->sceneObject();
    // A given slot starts as placed, so turns skip it and drops on it are ignored.
    const auto slot = root->Add<PuzzleText>(letter, isGiven);
    slot->textMesh_ = Look::AddCrystalLetter(root, letter, fontSize);
    slot->textMesh_->SetColor(isGiven ? Color::white : emptyColor);
    return slot;
}

void PuzzleText::SetNextInLine() {
    nextInLine_ = true;
    if (earlyCrystal_) Accept(earlyCrystal_);
}

void PuzzleText::OnDrop(const Ref<DragableCrystal>& crystal) {
    // A wrong letter is left lying where it was dropped, with no sound.
    if (isPlaced_ || crystal->letter() != letter_) return;
    AudioClipManager::Play(Sounds::UI_Jigsaw_SlotLetter);
    textMesh_->SetColor(Color::white);
    if (nextInLine_) return Accept(crystal);
    StartRoutine(SpitOut(crystal));
}

// Stopping the routines ends a running SpitOut, which would otherwise fade the letter again.
// isPlaced_ must be set before GoToNextCrystal, or AdvanceTurn would pick this same slot once
// more.
void PuzzleText::Accept(Ref<DragableCrystal> crystal) {
    StopAllRoutines();
    isPlaced_ = true;
    nextInLine_ = false;
    JigsawManager::instance()->RemoveCrystal(crystal);
    JigsawManager::instance()->GoToNextCrystal();
}

// For the first 0.15 seconds the crystal is kept in earlyCrystal_, where SetNextInLine can still
// accept it. The letter then stays lit for 0.7 seconds and swells for 0.15, and the crystal
// reappears at the slot as that ends.
Routine PuzzleText::SpitOut(Ref<DragableCrystal> crystal) {
    crystal->sceneObject()->SetPosition(sceneObject()->position());
    crystal->Hide(graceSeconds + heldSeconds + swellSeconds);
    earlyCrystal_ = crystal;
    co_await RealSeconds(graceSeconds);
    earlyCrystal_ = nullptr;
    co_await RealSeconds(heldSeconds);
    co_await Tween::Scale(sceneObject(), 1.2f, swellSeconds);
    sceneObject()->SetLocalScale(1);
    textMesh_->SetColor(emptyColor);
}

}  // namespace Tumo::Obsolete::Jigsaw::V1
