/*
 * Fills a box with letters that stay frozen until it opens. Opening goes through ForceOpen, which
 * a solved puzzle reaches by way of OnUnlocked and a closing trap door by way of OnCollisionEnter.
 * SetVowel supplies the letters and chooses the puzzle, and solved_ ends the box's reactions to
 * collisions and to the level's edges.
 */
#include "game/obstacles/traps/letter_trap.h"

#include "game/level/builder/level_container.h"
#include "game/level/progress/level_progress_tracker.h"
#include "game/level/progress/score_manager.h"
#include "game/level/spawners/area_letter_spawner.h"
#include "game/level/words/word.h"
#include "game/obstacles/coin_prize.h"
#include "game/obstacles/obstacle_population.h"
#include "game/obstacles/traps/trap.h"
#include "platform/camera/camera_controller.h"
#include "platform/physics/body.h"

namespace {
constexpr Vec2 boundaryInset{2, 2};
constexpr float letterSpacing = 0.92f;
}  // namespace

// reward_ is shared by the letter traps, so each one that starts sets the payment back to 1.
void LetterTrap::OnStart() {
    TrapBase::OnStart();
    *reward_ = 1;
}

void LetterTrap::RegisterSelf() {
    if (ObstaclePopulation::instance) ObstaclePopulation::instance->RegisterLetterTrap(this);
}

void LetterTrap::SetVowel(const std::string& newVowel) {
    const auto spawner = letterArea->Get<AreaLetterSpawner>();
    // Spawning happens once. A later call takes the other branch and only gives the existing
    // letters a new text.
    if (spawner && !spawner->hasSpawned()) {
        words_ = spawner->Spawn();
        LineUpWords();
    } else {
        words_ = letterArea->GetAllInChildren<Word>();
    }
    for (const auto& word : words_) {
        word->SetText(newVowel);
        ScoreManager::instance->RegisterVowel(newVowel);
    }
    vowel = newVowel;
    InitTrapTest();
    // Letters spawned above were not there for the freeze in OnCreate, so it is repeated.
    SetWordsFrozen(true);
}

// They are scattered at random, and one that lies on another cannot be read.
void LetterTrap::LineUpWords() const {
    // Centres the row on the area: three letters get x offsets of -0.92, 0 and 0.92.
    float x = -letterSpacing * static_cast<float>(words_.size() - 1) / 2;
    for (const auto& word : words_) {
        const auto& letter = word->sceneObject();
        letter->SetPosition(letterArea->position2D() + Vec2(x, 0));
        letter->SetAngle(0);
        x += letterSpacing;
    }
}

void LetterTrap::SetWordsFrozen(bool frozen) const {
    for (const auto& word : letterArea->GetAllInChildren<Word>()) {
        word->SetEnabled(!frozen);
        word->sceneObject()->SetLayer(frozen ? Layers::CAGE_LAYER : Layers::WORD);
        word->rigidbody2D()->SetKinematic(frozen);
        word->rigidbody2D()->Stop();
        for (const auto& box : word->sceneObject()->GetAll<Collider>()) box->SetEnabled(!frozen);
    }
}

void LetterTrap::OnPhysicsStep() {
    const auto camera = CameraController::current();
    // ForceOpen destroys the body, so solved_ has to be tested before it is fetched.
    if (camera && !solved_) ConfineToLevelBoundary(*Get<Body>(), camera->limits, boundaryInset);
}

void LetterTrap::OnUnlocked() {
    ForceOpen();
    // Pays the old value and then raises it: the first box pays 1, the next 2.
    PayCoins(sceneObject()->position(), (*reward_)++);
}

void LetterTrap::OnCollisionEnter(const Collision& collision) {
    const auto& other = collision.other->sceneObject();
    if (solved_ || other->layer() != Layers::CAGE_LAYER || other->name != Trap::doorName) return;
    const auto trap = other->GetInParents<Trap>();
    if (!trap || !trap->isClosing()) return;
    ForceOpen();
    // This way of opening bypasses LockUpdate, which raises onLockSolved, so the locks are checked
    // here.
    LevelProgressTracker::CheckLocks();
}

void LetterTrap::ForceOpen() {
    // The exchange returns the old value, so a second call stops here and onOpened is raised only
    // once.
    if (std::exchange(solved_, true)) return;
    Get<Collider>()->SetEnabled(false);
    Get<Body>()->DestroyComponentNow();
    touchableArea->SetActive(false);
    // This finds the letters through letterArea, so it must run before they are moved to another
    // parent below.
    SetWordsFrozen(false);
    onOpened.Raise();
    // The box's remains will go away.
    for (const auto& word : letterArea->GetAllInChildren<Word>())
        word->sceneObject()->SetParent(LevelContainer::TryFindTransform());
}
