#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/physics/contact_listener.h"

class b2Contact;
class Component;
class b2Fixture;

namespace detail {

class ColliderProxy;

/// Knows which colliders touch, and tells listeners when that changes.
///
/// It compares pairs of colliders from step to step, so that neither the pieces of a concave shape
/// nor fixtures that are made anew show as entries and exits.
class Contacts {
public:
    /// A pair of colliders: the older one's id, then the younger's.
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    /// For the solver, while it runs, and while fixtures go: a contact of its that has begun or
    /// ceased to touch.
    void NoteImpact(b2Contact& contact);
    void NoteParting(b2Contact& contact);
    void NoteStirred(std::shared_ptr<ColliderProxy> collider);
    /// Two fixtures, one of them a trigger, whose boxes in the broad phase have come to overlap.
    void NoteNear(b2Fixture& a, b2Fixture& b);

    /// After a step: finds what touches now, and calls the listeners.
    void Report();

    /// Ends a collider's pairs. If an entry is being told, the exits wait until both sides have
    /// heard it, unless the collider will be gone by then.
    void Withdraw(const Collider& collider, bool destroyed);

    /// Gives their exits to the listeners of a body that the collider has been taken away from.
    void OnParentChanged(const Collider& collider);

    bool AnyTouches(const Collider& collider,
                    const std::function<bool(const Collider&)>& matches) const;

    /// Keeps the pair of a contact that touches touching, whatever the solver does with its
    /// contacts, until it is let go: for a body that the world takes out of the solving while it
    /// rests.
    Key Hold(b2Contact& contact);
    void LetGo(const Key& key);

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>()(key.first * 0x9e3779b97f4a7c15 ^ key.second);
        }
    };

    /// A listener that has heard of the entry, and the component that it is, found once.
    struct Told {
        Ref<IContactListener> listener;
        Ref<Component> component;
    };

    struct Side {
        Collision view;
        std::vector<Told> told;
    };

    struct Pair {
        Key key;  // The older collider's id, then the younger's.
        Side sides[2];
        ColliderProxy* proxies[2];  // Valid until it has ended.
        bool trigger = false;
        bool entered = false;
        bool ended = false;
        bool wantsStay = true;
        /// A trigger pair that no near pair follows, and a collision whose contacts have all
        /// ceased to touch: each is looked at in every step, on a list of its own.
        bool unfollowed = false;
        bool apart = false;
        /// When it was last seen to touch. A near pair sees its own without telling it.
        std::uint64_t lastSeen = 0;
        /// Of the solver's contacts between the two, how many touch.
        int touchingContacts = 0;
        /// How many of the contacts that touched are held so.
        int held = 0;
    };

    /// Marks them as touching in this step. Also says whether the pair is new.
    std::pair<std::shared_ptr<Pair>, bool> See(ColliderProxy& a, ColliderProxy& b, bool trigger);
    std::vector<std::shared_ptr<Pair>> PairsOf(const Collider& collider) const;
    struct NearPair {
        std::shared_ptr<ColliderProxy> proxies[2];  // The older first.
        std::shared_ptr<Pair> pair;                 // As they touch, until it ends.
    };

    /// Tests the near pairs where either side has moved, and forgets those that are no longer near.
    /// Adds the pairs that these may have parted.
    void FindNearTriggers(std::vector<std::shared_ptr<Pair>>& parting);
    /// Finds those that the solver tells nothing of, such as between kinematic and static bodies.
    void FindUnpairedTriggers(ColliderProxy& collider);
    /// Whether it has parted in the step that is being reported.
    bool HasParted(const Pair& pair) const;
    void End(const std::shared_ptr<Pair>& pair);

    void TellEntry(Pair& pair);
    void TellStay(Pair& pair);
    void TellExits();

    std::map<Key, std::shared_ptr<Pair>> pairs_;
    /// The same, to be found quickly.
    std::unordered_map<Key, std::shared_ptr<Pair>, KeyHash> pairsByKey_;
    std::map<Key, std::shared_ptr<Pair>> pairsByYounger_;
    /// Triggers and colliders that may overlap, as the solver has told.
    std::vector<NearPair> near_;
    std::unordered_map<Key, std::size_t, KeyHash> nearByKey_;
    /// Those marked so, and some that have been since; and the pairs still to hear an entry or a
    /// stay.
    std::vector<std::shared_ptr<Pair>> unfollowed_;
    std::vector<std::shared_ptr<Pair>> apart_;
    std::vector<std::shared_ptr<Pair>> toTell_;
    std::size_t toTellInOrder_ = 0;  // At its start.
    std::deque<std::shared_ptr<Pair>> exits_;
    std::vector<std::shared_ptr<ColliderProxy>> stirred_;
    std::uint64_t step_ = 1;
    bool reporting_ = false;
};

}  // namespace detail
