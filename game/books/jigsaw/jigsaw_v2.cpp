/*
 * Opens and closes the puzzle and passes it from step to step. Show fills the shared State and
 * raises the first step; the components then work on that State and notify the following steps,
 * until OnComplete or CloseByBack leads to Hide. The components found below the object are
 * registered in OnCreate and cleaned up between words, not rebuilt.
 */
#include "game/books/jigsaw/jigsaw_v2.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/books/jigsaw/crystal_templates.h"
#include "game/books/jigsaw/jigsaw_ai_player.h"
#include "game/books/jigsaw/jigsaw_dictionary.h"
#include "game/books/jigsaw/jigsaw_state.h"
#include "game/books/words/puzzle_button.h"
#include "game/foundation/language.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/foundation/ui/ui_fade.h"
#include "game/foundation/words/word_text.h"
#include "game/rewards/cards/reward_ui.h"
#include "game/save/profile.h"
#include "game/save/save_manager.h"
#include "platform/render/camera.h"
#include "platform/text/unicode.h"

namespace Tumo::Jigsaw::V2 {
namespace {

constexpr int starsPerLooseLetter = 3;
constexpr int widestWindow = 3;

int WindowFor(int stars) {
    // 0 to 2 stars give 1, 3 to 5 give 2 and 6 to 8 give 3; from 9 the result is 4 or more, and
    // every letter is loose.
    const int window = stars / starsPerLooseLetter + 1;
    return window > widestWindow ? JigsawV2::allLetters : window;
}

}  // namespace

void JigsawV2::OnCreate() {
    instance = this;
    toggleParent_ = sceneObject()->child(0);
    state_->language = SaveManager::ProfileLoaded() ? SaveManager::currentProfile()->language
                                                    : Language::US_English;
    state_->camera = sceneObject()->GetInChildren<Camera>();
    for (const auto& component : sceneObject()->GetAllInChildren<ComponentBase>(Inactive::Include))
        component->SetReferenceToParent(this, state_);
}

void JigsawV2::Show(std::string_view puzzle, OnFinished onFinished, Ref<PuzzleButton> puzzleButton,
                    bool isDebugWord) {
    if (!instance || RewardUI::isShowing()) {
        if (onFinished) onFinished(false);
        return;
    }
    JigsawV2& self = *instance;
    if (self.isActive_) self.CleanUp();
    self.toggleParent_->SetActive(true);
    self.onFinished_ = std::move(onFinished);
    self.isActive_ = true;
    self.state_->puzzleButton = std::move(puzzleButton);
    self.state_->isDebugWord = isDebugWord;
    // A test word keeps the window set through SetMaxSpawnCount. The window has to stand before
    // the first step is raised, as CrystalSpawner parks by it.
    if (!isDebugWord) SetMaxSpawnCount(WindowFor(SaveManager::currentProfile()->game.starsEarned));
    self.SetWord(puzzle);
    self.Notify(JigsawEvent::OnPuzzleChanged);
    self.dimmer->ShowMe();
    SuspensionManager::SuspendAll();
}

void JigsawV2::SetWord(std::string_view puzzle) {
    State& state = *state_;
    const std::string word = Tamrion::Helpers::Extensions::RemoveAllNonLetters(puzzle);
    const WordProperties entry =
        SplitDigraphLookup::GetWordProperties(word, state.language).value_or(WordProperties());
    state.puzzle = Unicode::Decode(word);
    state.connections = entry.connections;
    state.connections.KeepWithin(state.length());
    state.given.clear();
    for (int i = 0; i < state.length(); i++) {
        // A character with no crystal counts as given, since the child could never fill it.
        state.given.push_back(std::ranges::count(entry.prefilled, i) > 0 ||
                              !JigsawCrystalData::Has(state.puzzle[i]));
    }
    // Given letters start as filled, so with only the first one given, index 1 is due at once.
    state.slotted = state.given;
    state.letterBounds.clear();
    state.slots.clear();
    state.pieces.clear();
}

void JigsawV2::Hide(bool complete) {
    if (!isShowing()) return;
    const Ref<JigsawV2> self = instance;
    // Cleared first, so that a Hide called from the callback returns at once.
    self->isActive_ = false;
    self->toggleParent_->SetActive(false);
    if (const OnFinished finish = std::exchange(self->onFinished_, {})) finish(complete);
    self->CleanUp();
    self->dimmer->HideMe();
    SuspensionManager::UnsuspendAll();
}

void JigsawV2::CleanUp() {
    // Hide has switched the toggled child off by now, so inactive components have to be included.
    for (const auto& component : sceneObject()->GetAllInChildren<ComponentBase>(Inactive::Include))
        component->CleanUp();
}

void JigsawV2::SetMaxSpawnCount(int maxSpawnCount) {
    if (instance) instance->state_->maxSpawnCount = maxSpawnCount;
}

void JigsawV2::EnableAI(std::function<void()> onFinished) {
    if (!instance) {
        if (onFinished) onFinished();
        return;
    }
    instance->sceneObject()
        ->Add<JigsawAIPlayer>(std::move(onFinished))
        ->SetReferenceToParent(instance, instance->state_);
}

bool JigsawV2::isPlaying() const {
    // IsComplete() turns true with the last letter, while lastEvent_ stays OnReady until
    // OnComplete is notified.
    return isActive_ && lastEvent_ == JigsawEvent::OnReady && !state_->IsComplete();
}

void JigsawV2::Notify(JigsawEvent event) {
    // Set before raising, because listeners notify the next step from inside Raise; set
    // afterwards, it would overwrite the later step with this one.
    lastEvent_ = event;
    On(event).Raise();
    if (event == JigsawEvent::OnCrystalsSpawned) {
        // Read before OnReady: if a listener fills the last slot, OnLetterSlotted raises
        // onComplete itself. A word that is all given never gets there, so it is raised here.
        const bool allAreGiven = state_->IsComplete();
        Notify(JigsawEvent::OnReady);
        if (allAreGiven) state_->onComplete.Raise();
    } else if (event == JigsawEvent::OnComplete) {
        Hide(true);
    }
}

bool JigsawV2::CloseByBack() {
    if (!isActive_) return false;
    Hide(false);
    return true;
}

void ComponentBase::SetReferenceToParent(Ref<JigsawV2> puzzle, std::shared_ptr<State> sharedState) {
    parent = std::move(puzzle);
    state = std::move(sharedState);
    // Register uses both fields, so they are set first.
    Register();
}

}  // namespace Tumo::Jigsaw::V2
