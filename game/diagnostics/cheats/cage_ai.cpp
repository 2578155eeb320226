/*
 * Keeps a practice plate lock in play and answers it at random. Play waits for the lock manager,
 * makes a cage that exists just for its padlock, and has it attempt to unlock; while a padlock
 * exists, Attempt answers it once a frame. Solving marks the cage solved and destroys it, after
 * which the outer loop makes a new one.
 */
#include "game/diagnostics/cheats/cage_ai.h"

#include "game/locks/lock_manager.h"
#include "game/locks/padlock/plate_lock.h"
#include "game/locks/padlock/plate_lock_keyhole.h"
#include "game/obstacles/traps/trap_base.h"
#include "platform/core/random.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphics/label.h"

namespace {

/// A cage that is nothing but its padlock, and no part of the level.
class PracticeCage final : public TrapBase {
public:
    bool IsSolved() const override { return solved_; }
    void RegisterSelf() override {}

private:
    void OnCreate() override { InitTest(TestType::PlateLock); }
    void OnTouched() override {}
    void OnUnlocked() override {
        solved_ = true;
        sceneObject()->Destroy();
    }

    bool solved_ = false;
};

}  // namespace

Routine CageAI::Play() {
    co_await Until([] { return static_cast<bool>(LockManager::instance); });
    Ref<PracticeCage> trap;
    while (true) {
        // Not a child of this object: a padlock that is open needs its cage to close it.
        if (!trap) trap = SceneObject::Create("Practice Cage")->Add<PracticeCage>();
        trap->AttemptToUnlock();
        co_await NextFrame();
        const auto padlock = SceneObject::FindAny<PlateLock>();
        while (padlock) {
            if (!padlock->isUnlocked()) Attempt(*padlock);
            co_await NextFrame();
        }
    }
}

// With a chance of 60, about 60 of 100 attempts win. A wrong keyhole is disabled after use, so
// with three wrong ones the fourth attempt wins for certain.
void CageAI::Attempt(PlateLock& padlock) const {
    auto wrong = padlock.keyholes();
    std::erase_if(wrong,
                  [](const auto& hole) { return hole->isCorrectAnswer || !hole->isEnabled; });
    if (wrong.empty() || Random::Range(0.f, 100.f) <= chanceToWin)
        return padlock.Unlock(padlock.correctAnswer);
    const auto choice = Random::Pick(wrong);
    padlock.AnsweredWrong(choice->text->text());
    choice->DisableChoice();
}
