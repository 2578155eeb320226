/*
 * Adds the effects around a running puzzle: sparkles on the due slot, a tint, a ghost
 * demonstration for beginners, and a back button that ignores touches once the word is solved.
 * Each component subscribes in Register, either to a step of the puzzle or to an event of the
 * shared State, and acts on what it finds there. The sparkles, the ghost and the button's graphics
 * are put back in CleanUp, which has to bear being run more than once.
 */
#include "game/books/jigsaw/jigsaw_effects.h"

#include <utility>

#include "game/books/jigsaw/crystal_templates.h"
#include "game/books/jigsaw/jigsaw_crystal.h"
#include "game/books/jigsaw/jigsaw_slot.h"
#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/books/words/puzzle_button.h"
#include "game/foundation/objects/motion_behaviours.h"
#include "game/foundation/verozero_helper.h"
#include "game/foundation/words/vowels.h"
#include "game/rewards/hud/progress_bar_manager.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/async/wait.h"
#include "platform/render/particles/particle_settings.h"
#include "platform/text/unicode.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/ui_particles.h"
#include "platform/ui/widgets/elements.h"

namespace Tumo::Jigsaw::V2 {
namespace {

constexpr float ghostPause = 1, ghostMoveSeconds = 1.5f, ghostFadeSeconds = 0.25f;
constexpr float ghostFirstAlpha = 0.75f, ghostLastAlpha = 0.5f;

}  // namespace

void JigsawSparkles::Register() {
    // OnReady places the sparkles for the first letter, since letters that are given raise no
    // onSlottedChanged.
    parent->On(JigsawEvent::OnReady).Subscribe(this, &JigsawSparkles::PositionAtNextSlot);
    state->onSlottedChanged.Subscribe(this, &JigsawSparkles::PositionAtNextSlot);
}

void JigsawSparkles::PositionAtNextSlot() {
    ParticleSettings& settings = Get<UiParticles>()->settings;
    settings.emitting = !state->IsComplete();
    // On a complete word nextAvailableSlot() equals the length, one past the last entry of
    // letterBounds, so the method has to end here.
    if (!settings.emitting) return;
    const Rect& box = state->letterBounds[state->nextAvailableSlot()];
    sceneObject()->SetLocalPosition(box.center());
    settings.shapeSize = box.size();
}

void JigsawSparkles::CleanUp() {
    Get<UiParticles>()->settings.emitting = false;
}

void ImageColorizer::Register() {
    parent->On(JigsawEvent::OnPuzzleChanged).Subscribe(this, &ImageColorizer::Colorize);
}

void ImageColorizer::Colorize() {
    if (state->puzzleButton)
        return Get<Graphic>()->SetColor(state->puzzleButton->GetPuzzleButtonVowelColor());
    // Without a button the first vowel decides; a word with no vowel leaves the colour as it was.
    const auto vowels =
        StringExtensionMethods::GetAllVowels(Unicode::Encode(state->puzzle), state->language);
    if (!vowels.empty())
        Get<Graphic>()->SetColor(VerozeroHelper::GetColorByVowel(vowels.front(), state->language));
}

void CrystalTouchEffect::Register() {
    parent->On(JigsawEvent::OnReady).Subscribe(this, &CrystalTouchEffect::Initialize);
    state->onLetterSlotted.Subscribe(this, &CrystalTouchEffect::CleanUp);
}

void CrystalTouchEffect::Initialize() {
    // A profile with 0 or 1 stars gets the demonstration, one with 2 does not. The test for a
    // complete word also keeps the index below in range.
    if (state->IsComplete() || !SaveManager::ProfileLoaded() ||
        SaveManager::currentProfile()->game.starsEarned > numberOfStarsValidFor)
        return;
    const int first = state->nextAvailableSlot();
    const auto crystal = state->pieces[first];
    piece_ = crystal->sceneObject();
    slot_ = state->slots[first]->sceneObject();
    const auto scaler = piece_->Get<LetterScaler>();
    offset_ = scaler ? scaler->GetOffset() : Vec2{};

    ghost_ = AddGroup(sceneObject(), "Demonstration Crystal", {});
    ghost_->blocksTouches = false;
    AddCrystalFace(ghost_->sceneObject(), crystal->character, state->language);
    ghost_->sceneObject()->SetLocalScale(piece_->localScale());
    // These end with the ghost.
    crystal->onBeginDrag.Subscribe(ghost_, [this] { OnBeginDrag(); });
    crystal->onEndDrag.Subscribe(ghost_, [this] { OnEndDrag(); });
    OnEndDrag();
}

void CrystalTouchEffect::OnBeginDrag() {
    // The routine has to stop before the fade begins, or it would go on setting the ghost's alpha.
    StopAllRoutines();
    Tween::KillAll(ghost_);
    Tween::Fade(ghost_, 0, ghostFadeSeconds);
}

void CrystalTouchEffect::OnEndDrag() {
    StopAllRoutines();
    if (isActiveAndEnabled()) StartRoutine(Demonstrate());
}

Routine CrystalTouchEffect::Demonstrate() {
    const Ref<SceneObject> ghost = ghost_->sceneObject();
    // Fades run on the group, moves and turns on its object, so what an interrupted round left
    // behind has to be killed on both.
    Tween::KillAll(ghost_);
    Tween::KillAll(ghost);
    ghost_->SetAlpha(0);
    for (;;) {
        co_await Seconds(ghostPause);
        // The start is read afresh each round, because the crystal may have moved since the last.
        ghost->SetPosition(piece_->position2D());
        ghost->SetAngle(piece_->angle());
        ghost_->SetAlpha(ghostFirstAlpha);
        Tween::Rotate(ghost, 0.f, ghostMoveSeconds / 2);
        // Of the 1.5 seconds of the move, the first 0.75 turn the ghost upright, and the next 0.75
        // fade it from 0.75 to 0.5.
        Tween::Fade(ghost_, ghostLastAlpha, ghostMoveSeconds / 2).SetDelay(ghostMoveSeconds / 2);
        co_await Tween::Move(ghost, Vec2(slot_->TransformPoint(Vec3(offset_, 0))),
                             ghostMoveSeconds);
        co_await Tween::Fade(ghost_, 0, ghostFadeSeconds);
    }
}

void CrystalTouchEffect::CleanUp() {
    // Also runs when a letter is filled for good, so there may be no ghost left, or none may have
    // been made.
    StopAllRoutines();
    if (ghost_) ghost_->sceneObject()->DestroyNow();
}

void DisableRaycastTargetWhileReading::Register() {
    state->onComplete.Subscribe(this, &DisableRaycastTargetWhileReading::DisableBackButton);
}

void DisableRaycastTargetWhileReading::DisableBackButton() {
    const auto hud = ProgressBarManager::instance;
    if (!hud || !hud->backBtn->activeInHierarchy()) return;
    for (const auto& graphic : hud->backBtn->GetAllInChildren<Graphic>()) {
        // Only graphics that were pickable are noted, so CleanUp does not switch on one that was
        // off before.
        if (std::exchange(graphic->pickable, false)) targets_.push_back(graphic);
    }
}

void DisableRaycastTargetWhileReading::CleanUp() {
    for (const auto& graphic : std::exchange(targets_, {})) {
        if (graphic) graphic->pickable = true;
    }
}

}  // namespace Tumo::Jigsaw::V2
