#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/random.h"
#include "tests/harness/harness.h"

class Verozero;

/// Plays the game. It may look at anything in the scene, but it acts only through touches, as a
/// child does. What it knows how to do is the list in skills.cpp.
class Robot final : public Object {
public:
    explicit Robot(Harness& harness);

    Harness& harness;
    /// Eats every letter and opens everything, instead of only what the mission needs.
    bool thorough = false;

    /// False if the time, in seconds of play, ran out first.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, double limitSeconds);
    /// Until that many more levels have ended.
    [[nodiscard]] bool PlayMissions(int count, double limitSecondsEach = 600);
    /// Where it is and what it did last, for when it has failed.
    std::string Describe() const;

    // For skills.

    /// Taps it if a finger can reach it now, and says whether it did.
    bool TryTap(const Target& target);
    /// Those in the level whom a finger could move.
    static std::vector<Ref<Verozero>> FreeVerozeros();
    /// Drags a Verozero round the terrain towards a point, which may move, until `done`. Gives up,
    /// with false, if there is no way, it gets no nearer, or something takes it from the finger.
    bool Lead(const Ref<Verozero>& verozero, const std::function<Vec2()>& to,
              const std::function<bool()>& done);
    /// Leads somebody near enough for the point to be well within the view.
    bool BringIntoView(const std::function<Vec2()>& point);

    /// Leaves something alone for a while, so that one thing that will not work blocks no other.
    void Postpone(const Ref<Object>& thing, double seconds = 8);
    bool IsPostponed(const Ref<Object>& thing) const;

private:
    bool Grab(const Ref<Verozero>& verozero);
    bool Follow(const Ref<Verozero>& verozero, const std::function<Vec2()>& to,
                const std::function<bool()>& done, float reach);
    bool Lead(const Ref<Verozero>& verozero, const std::function<Vec2()>& to,
              const std::function<bool()>& done, float reach);
    /// The same, without looking first for a way.
    bool Carry(const Ref<Verozero>& verozero, const std::function<Vec2()>& to,
               const std::function<bool()>& done, float reach);
    /// Takes it out of the ring of a wormhole that it has just come out of, so that the way back
    /// is open again. False if it was not in one, or could not be got out.
    bool LeaveWormhole(const Ref<Verozero>& verozero);
    void Aim(Vec2 worldPoint);

    int levelsEnded_ = 0;
    std::string lastSkill_ = "nothing";
    std::unordered_map<Ref<Object>, double> postponed_;
    RandomGenerator whim_{1};
};
