#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/math.h"

class Body;
class Collider;

/// For a zone that pushes letters: which of them something holds where they are, a wall or a heap,
/// and so are let be. Pushed at every step, they would shove their neighbours for ever, and no heap
/// round them could come to rest. All of them are pushed again while a Verozero is near, as it
/// comes for them or for what lies beyond.
class HeldLetters {
public:
    /// Slower than this along the push, a pushed letter is held.
    explicit HeldLetters(float heldSpeed) : heldSpeed_(heldSpeed) {}

    /// From the zone's trigger.
    void Enter(const Collider& other);
    void Exit(const Collider& other);
    /// Once a step, before the zone hears of its letters.
    void Step() { ++step_; }
    /// Whether to push the letter that this box is of, along `way`: no more once it has been held
    /// for a second, or pushed for three without getting out, where one that is back within a
    /// second has not got out. That is told once a step for each letter, however many of its boxes
    /// the zone holds.
    bool ShouldPush(const Collider& box, const Body& letter, Vec2 way);

private:
    struct Letter {
        float heldSeconds = 0;
        /// The game's time when the zone began to push it, this time round, and when it last left.
        std::optional<double> pushedSince, leftAt;
        std::uint64_t heardInStep = 0;
        /// Kept when it leaves, till a Verozero comes: a letter on the edge of the zone would be
        /// pushed out and fall back in for ever.
        bool letBe = false;
        /// Those in the zone.
        int boxes = 0;
    };

    float heldSpeed_;
    std::uint64_t step_ = 1;
    std::unordered_map<const Body*, Letter> letters_;
    std::unordered_map<const Collider*, const Body*> boxes_;
    std::unordered_set<const Collider*> verozeros_;
};
