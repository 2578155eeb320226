/*
 * Runs the robot's main loop and gives the skills their means of acting: tapping, leading a
 * Verozero by finger, bringing a point into view and postponing things. PlayUntil gives the turn
 * to the first skill that reports having used it, again and again until its condition holds or
 * time runs out. Lead looks for a route, then Carry grabs the Verozero and Follow moves the finger
 * along routes that are planned anew as it goes. All of these run the game through the harness
 * while they work, so anything held in a Ref may be gone when they return.
 */
#include "tests/harness/robot/robot.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/ranges.h>

#include "game/books/jigsaw/jigsaw_v2.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/scenes/transition_manager.h"
#include "game/level/environment/wormhole.h"
#include "game/level/goal/goal.h"
#include "game/level/hud/verozero_pool_ui.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/level/words/word.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls/button.h"
#include "tests/harness/robot/route.h"
#include "tests/harness/robot/skills.h"
#include "tests/harness/target.h"

using Tumo::Jigsaw::V2::JigsawV2;

namespace {

constexpr double idleSeconds = 0.25;
/// How far ahead of the Verozero the finger runs, which sets the pace.
constexpr float stride = 1.7f;
// The reach given to FindRoute when the Verozero has to get to the goal itself; viewingReach is
// for when it need only come close enough to see it.
constexpr float touchingReach = 1.5f;
constexpr float viewingReach = 6;
constexpr double secondsPerPlan = 1.2;
constexpr int plansWithoutProgress = 4;
constexpr int wormholePassesPerLead = 2;
constexpr double secondsInAWormhole = 5;

Vec2 PositionOf(const Ref<Verozero>& verozero) {
    return verozero->sceneObject()->position2D();
}

/// What keeps a finger from it, if anything.
std::string StateOf(const Ref<Verozero>& verozero) {
    // These are the same conditions as in Robot::FreeVerozeros, so \"free\" here means that it
    // would be listed there. Change both together.
    const auto pawn = verozero->dragablePawn;
    std::vector<std::string_view> states;
    if (verozero->GetIsTrapped()) states.emplace_back("trapped");
    if (!verozero->IsVisible()) states.emplace_back("hidden");
    if (pawn->frozen) states.emplace_back("frozen");
    if (!pawn->interactable) states.emplace_back("not interactable");
    if (pawn->isSuspended()) states.emplace_back("suspended");
    if (pawn->IsUnderWater() && !pawn->canSwim) states.emplace_back("under water");
    return states.empty() ? "free" : fmt::format("{}", fmt::join(states, " and "));
}

/// On its way through, out of sight.
bool IsInWormhole(const Ref<Verozero>& verozero) {
    // Being frozen is not enough, as that has other causes: some wormhole must also be refusing to
    // take it.
    return verozero && verozero->dragablePawn->frozen &&
           std::ranges::any_of(SceneObject::FindAll<Wormhole>(),
                               [&](const Ref<Wormhole>& exit) { return exit->Denies(verozero); });
}

bool IsHeld(const Ref<Verozero>& verozero) {
    return verozero && verozero->dragablePawn->IsBeingDragged();
}

}  // namespace

Robot::Robot(Harness& harness) : harness(harness) {
    Tamrion::Helpers::EventHelper::onLevelCompleted.Subscribe(this, [this] { ++levelsEnded_; });
}

bool Robot::PlayUntil(const std::function<bool()>& done, double limitSeconds) {
    // The condition is tested before the clock, so success counts even if it comes late. The clock
    // is read only between skills, and a long one can run past the limit.
    for (const double end = Time::realTime() + limitSeconds; !done();) {
        if (Time::realTime() > end) return false;
        // The search itself does the work: each skill is run as it is tested, and the first to
        // return true ends the round. The order of RobotSkills() is therefore their priority.
        const auto used = std::ranges::find_if(
            RobotSkills(), [&](const RobotSkill& skill) { return skill.use(*this); });
        if (used == RobotSkills().end()) {
            harness.RunFor(idleSeconds);
        } else {
            lastSkill_ = used->name;
            // Lets at least a frame pass even if the skill ran none, so that the game moves on
            // between turns.
            harness.RunFrames();
        }
    }
    return true;
}

bool Robot::PlayMissions(int count, double limitSecondsEach) {
    for (int i = 0; i < count; ++i) {
        // The count is taken anew for each mission, and so is the time limit: after 2 levels, the
        // next mission is over when the count reaches 3.
        if (!PlayUntil([this, before = levelsEnded_] { return levelsEnded_ > before; },
                       limitSecondsEach))
            return false;
    }
    return true;
}

std::string Robot::Describe() const {
    std::string text = fmt::format("In \"{}\" after {} levels. Last tried: {}.",
                                   Scenes::active()->name, levelsEnded_, lastSkill_);
    // Goes through all of them, not only the free ones, since one that is stuck is the likeliest
    // reason for a robot getting nowhere.
    for (const auto& verozero : SceneObject::FindAll<Verozero>()) {
        text += fmt::format(" \"{}\" is {} at {:.1f}, {:.1f}.", verozero->verozeroKey,
                            StateOf(verozero), PositionOf(verozero).x, PositionOf(verozero).y);
        for (const auto& wormhole : SceneObject::FindAll<Wormhole>()) {
            const Vec2 middle = wormhole->sceneObject()->position2D();
            if (wormhole->Denies(verozero))
                text += fmt::format(" It has just come out of the wormhole at {:.1f}, {:.1f}.",
                                    middle.x, middle.y);
        }
    }
    // What is still to be done, which may be what it could not reach.
    if (Goal::instance && !Goal::instance->allKeywordsFound) {
        for (const auto& word : SceneObject::FindAll<Word>()) {
            const Vec2 at = word->sceneObject()->position2D();
            if (word->IsKeyword() && word->isActiveAndEnabled())
                text += fmt::format(" The keyword \"{}\" is at {:.1f}, {:.1f}.", word->text, at.x,
                                    at.y);
        }
    }
    if (TransitionManager::instance && TransitionManager::instance->IsActive())
        text += " The curtain is closed.";
    if (JigsawV2::isShowing()) text += " A jigsaw shows.";
    if (Target::Find("Back Button"))
        text += Target("Back Button").IsReachable() ? " The back button can be tapped."
                                                    : " The back button cannot be tapped.";
    return text;
}

// True means that the tap was made, not that it had any effect.
bool Robot::TryTap(const Target& target) {
    if (!target.IsReachable()) return false;
    harness.Tap(target);
    return true;
}

std::vector<Ref<Verozero>> Robot::FreeVerozeros() {
    auto all = SceneObject::FindAll<Verozero>();
    std::erase_if(all, [](const Ref<Verozero>& verozero) {
        const auto pawn = verozero->dragablePawn;
        // Being under water rules out only those who cannot swim.
        return !verozero->IsVisible() || verozero->GetIsTrapped() || pawn->frozen ||
               !pawn->interactable || pawn->isSuspended() ||
               (pawn->IsUnderWater() && !pawn->canSwim);
    });
    return all;
}

bool Robot::Grab(const Ref<Verozero>& verozero) {
    // Tries the middle and then four points 1 away from it, and takes the first where the finger
    // would meet this Verozero's own touch collider and nothing else.
    const auto touchable = [&]() -> std::optional<Target> {
        if (!verozero || !verozero->dragablePawn->touchCollider->isActiveAndEnabled())
            return std::nullopt;
        // Its middle may lie behind a friend or under the HUD.
        for (const Vec2 offset : {Vec2(0), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1)}) {
            const Target spot =
                Target::AtWorldPoint(verozero->dragablePawn->GetCharacterTouchCenter() + offset);
            if (spot.IsReachable() &&
                spot.Touched() == verozero->dragablePawn->touchCollider->sceneObject())
                return spot;
        }
        return std::nullopt;
    };

    // If no spot can be touched, its button in the pool is tapped, and it gets 1.5 seconds to come
    // within reach.
    if (!touchable() && VerozeroPoolUI::instance) {
        const auto paddle = VerozeroPoolUI::instance->TryFindVerozeroPaddle(verozero);
        if (paddle && paddle->isActive()) TryTap(paddle->sceneObject()->GetInChildren<Button>());
    }
    if (!harness.RunUntil([&] { return touchable().has_value(); }, 1.5)) return false;

    // Asked again instead of reusing an earlier spot, because it may have moved during the wait.
    harness.FingerDown(*touchable());
    harness.RunFrames();
    // The finger stays down only if the hold took. After true, the caller has to lift it, as Carry
    // does.
    if (!IsHeld(verozero)) harness.FingerUp();
    return IsHeld(verozero);
}

// The finger cannot leave the screen, so a point outside the view is replaced by the nearest one
// on its border. If the view ends at x = 20, a point at x = 35 puts the finger at 20.
void Robot::Aim(Vec2 worldPoint) {
    harness.FingerMove(
        Target::AtWorldPoint(Camera::main()->visibleRect().ClosestPoint(worldPoint)));
}

bool Robot::Lead(const Ref<Verozero>& verozero, const std::function<Vec2()>& to,
                 const std::function<bool()>& done) {
    return Lead(verozero, to, done, touchingReach);
}

bool Robot::Lead(const Ref<Verozero>& verozero, const std::function<Vec2()>& to,
                 const std::function<bool()>& done, float reach) {
    if (done()) return true;
    // Without a route, the cause may be a wormhole that it has just left and that will not take it
    // back yet. Once it has been led clear of the ring, the route is looked for a second time.
    if (FindRoute(verozero, to(), reach).empty() &&
        (!LeaveWormhole(verozero) || FindRoute(verozero, to(), reach).empty()))
        return false;
    return Carry(verozero, to, done, reach);
}

bool Robot::Carry(const Ref<Verozero>& verozero, const std::function<Vec2()>& to,
                  const std::function<bool()>& done, float reach) {
    // Passes count from 0 and the last one allowed is number 2, so it is picked up three times at
    // most.
    for (int passes = 0;; ++passes) {
        if (!Grab(verozero)) return false;
        const bool arrived = Follow(verozero, to, done, reach);
        // Lifted whatever the outcome, so that no later tap or grab starts with a finger already
        // down.
        harness.FingerUp();
        harness.RunFrames();
        // A wormhole takes it from the finger, and it is picked up again where it comes out.
        if (arrived || passes == wormholePassesPerLead || !IsInWormhole(verozero) ||
            !harness.RunUntil([&] { return !verozero || !verozero->dragablePawn->frozen; },
                              secondsInAWormhole))
            return arrived;
    }
}

bool Robot::LeaveWormhole(const Ref<Verozero>& verozero) {
    const auto wormholes = SceneObject::FindAll<Wormhole>();
    const auto exit = std::ranges::find_if(
        wormholes, [&](const Ref<Wormhole>& wormhole) { return wormhole->Denies(verozero); });
    if (exit == wormholes.end()) return false;

    // It takes nobody back who has just come out of it, until they have been outside its ring.
    const Ref<Wormhole> wormhole = *exit;
    const Vec2 middle = wormhole->sceneObject()->position2D();
    // Half the ring's width, plus its own radius, plus 1 to spare: for a ring 4 wide and a radius
    // of 0.5, that is 2 + 0.5 + 1 = 3.5 from the middle.
    const float away =
        wormhole->outerTrigger->bounds().width() / 2 + verozero->collider->radius() + 1;
    const auto isOut = [=] { return !verozero || !wormhole->Denies(verozero); };
    // Eight directions, 45 degrees apart. This goes through Carry and not Lead, which would call
    // back into this method when no route is found.
    for (int angle = 90; angle < 450; angle += 45) {
        const Vec2 outside = middle + Math::Rotated({away, 0}, static_cast<float>(angle));
        if (!FindRoute(verozero, outside, touchingReach).empty() &&
            Carry(verozero, [=] { return outside; }, isOut, touchingReach))
            return true;
    }
    // A carry that fell short may still have ended with it outside.
    return isOut();
}

bool Robot::Follow(const Ref<Verozero>& verozero, const std::function<Vec2()>& to,
                   const std::function<bool()>& done, float reach) {
    // Losing hold ends the attempt as surely as arriving does; the final done() tells the two
    // apart.
    const auto isOver = [&] { return done() || !IsHeld(verozero); };
    std::size_t shortest = SIZE_MAX;
    for (int fruitless = 0; !isOver() && fruitless < plansWithoutProgress;) {
        const std::vector<Vec2> route = FindRoute(verozero, to(), reach);
        if (route.empty()) break;
        // Progress means a route with fewer points than any before it. Sizes of 8, 6, 6, 7, 6, 6
        // give 0, 0, 1, 2, 3, 4, and the loop ends after that last plan has been tried.
        fruitless = route.size() < shortest ? 0 : fruitless + 1;
        shortest = std::min(shortest, route.size());
        if (fruitless > 0) {
            // Something is in the way: shake loose, as a child would.
            Aim(PositionOf(verozero) + whim_.InsideUnitCircle() * 3.f + Vec2(0, 1.5f));
            harness.RunFor(0.15);
        }

        // Tells whether the route leads right up to the goal, so that the last leg may aim at the
        // goal itself. A route that is not empty must have at least two points here. isOver() is
        // asked before to(), whose subject may be gone once the errand is done.
        const bool endsAtGoal = glm::distance(route.back(), route[route.size() - 2]) <= reach &&
                                !isOver() && glm::distance(route.back(), to()) < 4;
        std::size_t next = 0;
        std::ignore = harness.RunUntil(
            [&] {
                if (isOver()) return true;
                // Points closer than a stride count as passed, but the last one is kept, so there
                // is still something to aim at.
                while (next + 1 < route.size() &&
                       glm::distance(route[next], PositionOf(verozero)) < stride)
                    ++next;
                const Vec2 point = next + 1 == route.size() && endsAtGoal ? to() : route[next];
                // The finger stays at most a stride ahead: with the next point 5 away, it is held
                // 1.7 from the Verozero in that direction.
                Aim(PositionOf(verozero) + Math::ClampLength(point - PositionOf(verozero), stride));
                return false;
            },
            secondsPerPlan);
    }
    return done();
}

bool Robot::BringIntoView(const std::function<Vec2()>& point) {
    // Only the middle four fifths of the view count, so that the point is not right at the edge:
    // in a view of 20 by 10, the inner 16 by 8.
    const auto isInView = [&] {
        const Rect view = Camera::main()->visibleRect();
        return Rect::FromCenter(view.center(), view.size() * 0.8f).Contains(point());
    };
    if (isInView()) return true;
    for (const auto& verozero : FreeVerozeros()) {
        if (!verozero) continue;
        // Coming within 3 of the point is enough as well, so true does not promise that the point
        // is in view.
        const auto isNear = [&] {
            return isInView() || glm::distance(PositionOf(verozero), point()) < viewingReach / 2;
        };
        // Leading somebody there is what moves the view. If one finds no way, the next is tried.
        if (Lead(verozero, point, isNear, viewingReach)) return true;
    }
    return false;
}

void Robot::Postpone(const Ref<Object>& thing, double seconds) {
    // Clears out entries whose thing no longer exists, so that the map does not fill up with them
    // over a long run.
    std::erase_if(postponed_, [](const auto& entry) { return !entry.first; });
    // A second postponement replaces the first, even if it ends sooner.
    postponed_[thing] = Time::realTime() + seconds;
}

bool Robot::IsPostponed(const Ref<Object>& thing) const {
    const auto found = postponed_.find(thing);
    return found != postponed_.end() && Time::realTime() < found->second;
}
