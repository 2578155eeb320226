/*
 * Has the robot deal with plants, spiders and letter cannons, by a tap or by leading a Verozero to
 * them. Each skill takes on at most one of them per call, returning true once it has used its turn
 * and false if it found nothing to do. Whatever is postponed on the robot is passed over for a
 * while, which gives the others their turn.
 */
#include <algorithm>

#include "game/level/goal/goal.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word.h"
#include "game/obstacles/plant/plant.h"
#include "game/obstacles/props/space_letter_cannon.h"
#include "game/obstacles/spider/spider.h"
#include "game/obstacles/spider/spider_behaviour.h"
#include "tests/harness/robot/robot.h"
#include "tests/harness/robot/skills.h"

namespace {

bool IsWanted(const Robot& robot, const Ref<Word>& word) {
    return word &&
           std::ranges::any_of(
               Robot::FreeVerozeros(),
               [&](const Ref<Verozero>& eater) { return eater->EatsAnyOf(word->text); }) &&
           (IsBeingThorough(robot) || (word->IsKeyword() && !Goal::instance->allKeywordsFound));
}

/// Not if it is out of view, or a Verozero is in front of it.
bool TapCreature(Robot& robot, const Ref<SceneObject>& creature) {
    const Target spot = Target::AtWorldPoint(creature->position2D());
    return spot.IsReachable() && spot.Touched() && spot.Touched()->IsWithin(creature) &&
           robot.TryTap(spot);
}

}  // namespace

bool EmptyPlants(Robot& robot) {
    if (!IsPlayingLevel()) return false;
    for (const auto& plant : SceneObject::FindAll<Tamrion::Plant::Plant>()) {
        // Asked twice, because the stomach can change while the robot travels to bring the plant
        // into view.
        const auto isWorthIt = [&] {
            return !plant->stomach.verozeros.empty() ||
                   std::ranges::any_of(plant->stomach.words.contents(), [&](const Ref<Word>& word) {
                       return IsWanted(robot, word);
                   });
        };
        if (robot.IsPostponed(plant) || !isWorthIt()) continue;
        robot.BringIntoView([=] { return plant->position(); });
        if (plant && isWorthIt() && TapCreature(robot, plant->sceneObject()))
            robot.harness.RunFor(1);
        // Postponed whether or not the tap was made, so that a plant out of reach cannot take up
        // one call after another.
        robot.Postpone(plant, 2);
        return true;
    }
    return false;
}

// Only a spider that was tapped is postponed and uses up the turn; the others are simply passed
// over.
bool StunSpiders(Robot& robot) {
    if (!IsPlayingLevel()) return false;
    for (const auto& spider : SceneObject::FindAll<Tamrion::Spider::SpiderBehaviour>()) {
        // One that is out of sight is left until somebody goes for its letter.
        if (!IsWanted(robot, spider->spider->objectHeld().As<Word>()) ||
            robot.IsPostponed(spider) || !TapCreature(robot, spider->sceneObject()))
            continue;
        robot.harness.RunFor(1);
        robot.Postpone(spider);
        return true;
    }
    return false;
}

bool EmptyCannons(Robot& robot) {
    if (!IsPlayingLevel() || !IsBeingThorough(robot)) return false;
    for (const auto& cannon : SceneObject::FindAll<SpaceLetterCannon>()) {
        if (cannon->ammo() == 0 || robot.IsPostponed(cannon)) continue;
        // The count at the start is kept for comparison: with 3 in the cannon, the lead is over
        // once it holds 2.
        const int ammo = cannon->ammo();
        const Vec2 above = cannon->cannonBody->position2D() + Vec2(0, 3.5f);
        for (const auto& verozero : Robot::FreeVerozeros()) {
            if (!verozero->Eats(cannon->vowel())) continue;
            robot.Lead(verozero, [=] { return above; }, [=] { return cannon->ammo() < ammo; });
            break;
        }
        // Nothing was eaten, for want of an eater or of a way there. If the count fell, the cannon
        // stays open to the next call.
        if (cannon->ammo() == ammo) robot.Postpone(cannon, 3);
        return true;
    }
    return false;
}
