/*
 * Finds a way by a best-first search over a grid of cells laid on the level, each step priced by
 * what a body the size of the Verozero would overlap there. FindRoute builds one Search per call,
 * and Run takes the most promising cell from a queue until one lies within reach of the goal. Step
 * surveys a cell with a physics query when it is first needed, and Reach records the cheapest
 * known way to it. TraceBack then follows those records to the start, cutting the route off at the
 * first wormhole to enter.
 */
#include "tests/harness/robot/route.h"

#include <algorithm>
#include <queue>

#include "game/foundation/layers.h"
#include "game/level/environment/force_zones.h"
#include "game/level/environment/wormhole.h"
#include "game/level/goal/goal.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/space/spaceship.h"
#include "game/level/verozero/verozero.h"
#include "game/level/words/word.h"
#include "platform/camera/camera_controller.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace {

// Sizes round down, and one more cell is added for the far edge: an area 12.3 wide gives 20 + 1 =
// 21 columns.
constexpr float cellSize = 0.6f;
constexpr float headroom = 2;
constexpr float berth = 3.5f;
// Infinity needs no case of its own: Reach refuses a cost that is not below the present one, so a
// blocked cell never enters the queue.
constexpr float blocked = std::numeric_limits<float>::infinity();
/// What a step costs where there is something to shove, and where there is something to shun.
constexpr float shoving = 6;
// A detour of fewer than forty free cells is cheaper than one shunned cell, yet the way through
// stays open when there is no other.
constexpr float shunning = 40;
/// Above 1 the search is quicker, and its routes a little longer.
constexpr float haste = 1.6f;

class Search {
public:
    Search(Ref<Verozero> verozero, Vec2 goal) : verozero_(std::move(verozero)), goal_(goal) {
        const CameraLimits& limits = CameraController::current()->limits;
        const Vec2 here = verozero_->sceneObject()->position2D();
        // A side on which the camera has no limit ends a fixed distance from where the Verozero is
        // now, so the area is always finite.
        area_ = {{limits.left.value_or(here.x - 30), limits.bottom.value_or(here.y - 20)},
                 {limits.right.value_or(here.x + 30), limits.top.value_or(here.y + 20) - headroom}};
        size_ = glm::ivec2(area_.size() / cellSize) + 1;
        cells_.resize(size_.x * size_.y);
        // With the body at height 10, a radius of 1 and a leg down to 8.4, the legs add 10 - 8.4 -
        // 1 = 0.6. Legs that stay within the ball add nothing.
        for (const auto& leg : verozero_->legColliders)
            legs_ = std::max(legs_, here.y - leg->bounds().min.y - radius());
    }

    std::vector<Vec2> Run(float reach) {
        // The start is never surveyed, so the search can leave it even if something solid overlaps
        // it.
        Reach(IndexOf(verozero_->sceneObject()->position2D()), -1, 0);
        while (!open_.empty()) {
            const int index = open_.top().second;
            open_.pop();
            // A cell is queued again whenever a cheaper way to it turns up. The cheapest entry
            // comes out first, and the later ones are dropped here.
            if (std::exchange(cells_[index].closed, true)) continue;
            if (glm::distance(PointOf(index), goal_) <= reach) return TraceBack(index);
            Expand(index);
        }
        return {};
    }

private:
    struct Cell {
        std::optional<float> stepCost;
        Ref<Wormhole> wormhole;
        float cost = blocked;
        int from = -1;
        bool closed = false;
    };

    float radius() const { return verozero_->collider->radius(); }
    Vec2 PointOf(int index) const {
        return area_.min + Vec2(index % size_.x, index / size_.x) * cellSize;
    }
    // Takes the nearest cell, and for a point outside the area the nearest one on its edge.
    int IndexOf(Vec2 point) const {
        const glm::ivec2 at =
            glm::clamp(glm::ivec2(glm::round((point - area_.min) / cellSize)), {}, size_ - 1);
        return at.y * size_.x + at.x;
    }

    // The queue is ordered by the cost so far plus the weighted distance left: cost 3 at 10 units
    // from the goal gives 3 + 1.6 * 10 = 19.
    void Reach(int index, int from, float cost) {
        if (cost >= cells_[index].cost) return;
        cells_[index].cost = cost;
        cells_[index].from = from;
        open_.emplace(cost + haste * glm::distance(PointOf(index), goal_), index);
    }

    void Expand(int index) {
        const Cell& cell = cells_[index];
        // A cell in a wormhole leads nowhere but out of the other end, never to its own
        // neighbours. Landing cells that are blocked fall away in Reach.
        if (cell.wormhole) {
            const Vec2 exit = cell.wormhole->connectedWormhole->sceneObject()->position2D();
            // It comes out in the other wormhole's middle, and goes on from just outside that.
            for (int angle = 0; angle < 360; angle += 45)
                Step(index, IndexOf(exit + Math::Rotated({2.4f, 0}, angle)), shoving);
            return;
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = index % size_.x + dx, y = index / size_.x + dy;
                if (x >= 0 && x < size_.x && y >= 0 && y < size_.y)
                    Step(index, y * size_.x + x, cellSize * glm::length(Vec2(dx, dy)));
            }
        }
    }

    void Step(int from, int to, float length) {
        // The first test also drops the middle of the three by three neighbours, whose length of 0
        // times an infinite cost would be no number.
        if (to == from || cells_[to].closed) return;
        if (!cells_[to].stepCost) Survey(to);
        // The cell being entered sets the price: a straight step of 0.6 costs 0.6 when free, 3.6
        // when there is something to shove and 24 when there is something to shun.
        Reach(to, from, cells_[from].cost + length * *cells_[to].stepCost);
    }

    void Survey(int index) {
        Cell& cell = cells_[index];
        const Vec2 point = PointOf(index);
        // The cell's point is the middle of the ball, so the capsule is moved down by half the
        // legs: its top stays one radius above the point, and its bottom takes in the legs.
        const auto shape = QueryShape::VerticalCapsule(point - Vec2(0, legs_ / 2),
                                                       Vec2(2 * radius()) + Vec2(0, legs_));
        cell.stepCost = IsNearWrongExit(point) ? shunning : 1;
        for (const Ref<Collider>& collider : Physics::OverlapAll(shape)) {
            // The Verozero's own colliders are still in the level, and would otherwise make the
            // cells around it look occupied.
            if (collider->sceneObject()->IsWithin(verozero_->sceneObject())) continue;
            // The worst thing in the cell decides, and the order in which colliders are found does
            // not matter.
            cell.stepCost = std::max(*cell.stepCost, CostOf(collider, point));
            const auto wormhole = collider->Get<Wormhole>();
            if (wormhole && collider == wormhole->innerTrigger && !wormhole->Denies(verozero_))
                cell.wormhole = wormhole;
        }
    }

    /// A ship takes in whoever brushes its door, so it gets a wide berth.
    bool IsNearWrongExit(Vec2 point) const {
        if (!Goal::instance || !Goal::instance->Get<SpaceshipGoal>()) return false;
        const Vec2 door = Goal::instance->mouth->position2D();
        // The door is left out of this only when the goal is exactly its position, so a route into
        // the ship has to be asked for with that very point.
        return door != goal_ && glm::distance(point, door) < berth;
    }

    float CostOf(const Ref<Collider>& collider, Vec2 point) const {
        const auto object = collider->sceneObject();
        // Water has to be settled before triggers and solid things, since its cost depends on the
        // swimmer and on whether the point is below the surface.
        if (object->layer() == Layers::WATER) {
            const bool drowns =
                !verozero_->dragablePawn->canSwim && point.y < collider->bounds().max.y;
            return drowns ? blocked : 1;
        }
        if (collider->isTrigger()) {
            const auto exit = object->GetInParents<Goal>();
            // Only a narrow trigger of the exit counts; one 5 or more wide costs nothing extra.
            const bool isWrongExit =
                exit && exit->mouth->position2D() != goal_ && collider->bounds().width() < 5;
            return isWrongExit || object->Get<TractorBeam>() ? shunning : 1;
        }
        if (object->layer() == Layers::GROUND_LAYER) return blocked;
        // A word with letters that it can eat is no obstacle to it.
        if (const auto word = object->Get<Word>(); word && verozero_->EatsAnyOf(word->text))
            return 1;
        const auto body = collider->body();
        return body && body->type() == BodyType::Dynamic ? shoving : shunning;
    }

    std::vector<Vec2> TraceBack(int index) const {
        std::vector<Vec2> route{goal_};
        for (; index >= 0; index = cells_[index].from) {
            // Walking backwards, each wormhole throws away what comes after it, so the one nearest
            // the start wins: start, A, wormhole, B, goal becomes start, A, wormhole. The rest
            // needs a new search from the other side.
            if (const auto wormhole = cells_[index].wormhole)
                route = {wormhole->sceneObject()->position2D()};
            route.push_back(PointOf(index));
        }
        std::ranges::reverse(route);
        return route;
    }

    Ref<Verozero> verozero_;
    Vec2 goal_;
    float legs_ = 0;  // How far they reach below its ball.
    Rect area_;
    glm::ivec2 size_;
    std::vector<Cell> cells_;
    // With std::greater the smallest estimate is on top.
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>>
        open_;
};

}  // namespace

std::vector<Vec2> FindRoute(const Ref<Verozero>& verozero, Vec2 goal, float reach) {
    return Search(verozero, goal).Run(reach);
}
