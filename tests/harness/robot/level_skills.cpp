/*
 * Plays the ordinary course of a level: feeding words to Verozeros, pressing buttons, calling back
 * those who are frozen, and leading everybody to the goal's mouth. It also holds the two tests of
 * the level's state that the other skills begin with. Each skill picks one thing, mostly works on
 * it through Robot::Lead, and postpones what did not work, so that the next call picks another.
 */
#include <algorithm>

#include "game/level/builder/level_builder.h"
#include "game/level/goal/goal.h"
#include "game/level/hud/verozero_pool_ui.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/space/space_machines.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word.h"
#include "platform/physics/collider.h"
#include "platform/ui/controls/button.h"
#include "tests/harness/robot/robot.h"
#include "tests/harness/robot/skills.h"

namespace {

/// After this long in a level, even a thorough robot leaves what it has not been able to reach. The
/// view moves on under a finger only at the edge of the screen, and gently, so that crossing a
/// level takes a while.
constexpr double secondsUntilItGivesUp = 360;

Vec2 At(const Ref<Component>& thing) {
    return thing->sceneObject()->position2D();
}

// A word with all its colliders disabled does not count, even if it is active. EatOne uses this
// both to choose a word and to tell that it has been taken.
bool LiesLoose(const Ref<Word>& word) {
    return word && word->isActiveAndEnabled() &&
           std::ranges::any_of(word->sceneObject()->GetAll<Collider>(), &Collider::isEnabled,
                               &Ref<Collider>::Get);
}

/// Takes the nearest pair of a Verozero and a word of its liking, and brings them together.
bool EatOne(Robot& robot, bool keywordsOnly) {
    struct Meal {
        Ref<Verozero> eater;
        Ref<Word> word;
    };
    std::vector<Meal> meals;
    for (const auto& word : SceneObject::FindAll<Word>()) {
        if ((keywordsOnly && !word->IsKeyword()) || !LiesLoose(word) || robot.IsPostponed(word))
            continue;
        for (const auto& verozero : Robot::FreeVerozeros()) {
            if (verozero->EatsAnyOf(word->text)) meals.push_back({verozero, word});
        }
    }
    if (meals.empty()) return false;

    // Nearest is measured in a straight line, not along a route, so the pair chosen may turn out
    // to have no way to each other.
    const auto [eater, word] = std::ranges::min(
        meals, {}, [](const Meal& meal) { return glm::distance(At(meal.eater), At(meal.word)); });
    // A failed lead puts the word aside for 3 seconds. Without that, the same nearest pair would
    // be chosen again on the next call.
    if (!robot.Lead(eater, [=] { return At(word); }, [=] { return !LiesLoose(word); }))
        robot.Postpone(word, 3);
    return true;
}

}  // namespace

// Once this is true, Goal::instance and LevelBuilder::instance can both be used without a further
// check, and the skills rely on that.
bool IsPlayingLevel() {
    return Goal::instance && !Goal::instance->levelHasEnded && LevelBuilder::instance &&
           LevelBuilder::instance->levelStarted;
}

bool IsBeingThorough(const Robot& robot) {
    return robot.thorough && IsPlayingLevel() &&
           LevelBuilder::instance->GetTimeSpentInLevel() < secondsUntilItGivesUp;
}

bool PressButtons(Robot& robot) {
    if (!IsPlayingLevel()) return false;
    for (const auto& button : SceneObject::FindAll<SpaceButton>()) {
        if (button->isPressed() || robot.IsPostponed(button)) continue;
        for (const auto& verozero : Robot::FreeVerozeros()) {
            // Read once, before anybody moves, so the second lead aims 0.4 below where the button
            // stood at the start, even if it sinks meanwhile.
            const Vec2 cap = button->redButton->position2D();
            const auto isAbove = [&] {
                return glm::distance(At(verozero), cap + Vec2(0, 3)) < 0.6f;
            };
            // First to a point 3 above the button, then down onto it. If the first lead fails, the
            // next Verozero is tried; if it succeeds, nobody else is, whether or not the push then
            // works.
            if (robot.Lead(verozero, [&] { return cap + Vec2(0, 3); }, isAbove)) {
                robot.Lead(
                    verozero, [&] { return cap - Vec2(0, 0.4f); },
                    [&] { return button->isPressed(); });
                break;
            }
        }
        robot.Postpone(button, 3);
        return true;
    }
    return false;
}

bool LookForFriends(Robot& robot) {
    if (!IsPlayingLevel() || !VerozeroPoolUI::instance) return false;
    // One who has drifted into a wormhole comes out only when somebody is looking.
    for (const auto& verozero : SceneObject::FindAll<Verozero>()) {
        if (!verozero->dragablePawn->frozen || verozero->GetIsTrapped()) continue;
        const auto paddle = VerozeroPoolUI::instance->TryFindVerozeroPaddle(verozero);
        if (robot.IsPostponed(verozero) || !paddle || !paddle->isActive()) continue;
        // Postponed before the tap, so that one whose button cannot be reached is also left alone
        // for a while.
        robot.Postpone(verozero);
        if (!robot.TryTap(paddle->sceneObject()->GetInChildren<Button>())) continue;
        robot.harness.RunFor(2);
        return true;
    }
    return false;
}

bool EatKeywords(Robot& robot) {
    return IsPlayingLevel() && !Goal::instance->allKeywordsFound && EatOne(robot, true);
}

bool EatLetters(Robot& robot) {
    if (!IsPlayingLevel()) return false;
    // While keywords are missing, any edible word will do, even for a robot that is not thorough.
    // After that, only a thorough one goes on eating.
    return (!Goal::instance->allKeywordsFound || IsBeingThorough(robot)) && EatOne(robot, false);
}

bool LeaveLevel(Robot& robot) {
    if (!IsPlayingLevel() || !Goal::instance->allKeywordsFound) return false;
    for (const auto& verozero : Robot::FreeVerozeros()) {
        if (robot.IsPostponed(verozero)) continue;
        const Vec2 mouth = Goal::instance->mouth->position2D();
        // Whoever has gone through may be destroyed or only switched off; both count as having
        // left.
        const auto hasLeft = [=] { return !verozero || !verozero->isActiveAndEnabled(); };
        if (!robot.Lead(verozero, [=] { return mouth; }, hasLeft)) robot.Postpone(verozero, 1);
        return true;
    }
    return false;
}
