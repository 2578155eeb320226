#include "platform/physics/simulation/contacts.h"

#include <algorithm>
#include <iterator>

#include <box2d/box2d.h>

#include "platform/core/log.h"
#include "platform/physics/simulation/body_proxy.h"
#include "platform/physics/simulation/collider_proxy.h"
#include "platform/physics/simulation/convert.h"
#include "platform/physics/simulation/world.h"
#include "platform/scene/scenes.h"

namespace detail {
namespace {

/// Static for the game too, and not only a resting body that the solver holds still.
bool IsFixed(const b2Body& body) {
    const BodyProxy* proxy = BodyProxy::Of(const_cast<b2Body&>(body));
    return body.GetType() == b2_staticBody && !(proxy && proxy->settled());
}

bool CanTrigger(const b2Fixture& a, const b2Fixture& b) {
    return (a.IsSensor() || b.IsSensor()) && a.GetBody() != b.GetBody() &&
           (!IsFixed(*a.GetBody()) || !IsFixed(*b.GetBody()));
}

bool IsEdge(const b2Fixture& fixture) {
    return fixture.GetType() == b2Shape::e_edge;
}

bool HasJointWithoutCollision(const b2Body& body, const b2Body* to = nullptr) {
    for (const b2JointEdge* joint = body.GetJointList(); joint; joint = joint->next) {
        if ((!to || joint->other == to) && !joint->joint->GetCollideConnected()) return true;
    }
    return false;
}

/// Whether the solver tells of the two when their boxes in its broad phase come to overlap. It
/// tells of none unless one is on a dynamic body, and perhaps of none between two edges or between
/// bodies joined so as not to collide.
bool SolverPairs(const b2Fixture& a, const b2Fixture& b) {
    const b2Body& one = *a.GetBody();
    const b2Body& other = *b.GetBody();
    return (one.GetType() == b2_dynamicBody || other.GetType() == b2_dynamicBody) &&
           !(IsEdge(a) && IsEdge(b)) && !HasJointWithoutCollision(one, &other);
}

/// Whether some fixture could overlap it without the solver telling.
bool MayPairUnseen(const b2Fixture& fixture) {
    const b2Body& body = *fixture.GetBody();
    return body.GetType() != b2_dynamicBody || IsEdge(fixture) || HasJointWithoutCollision(body);
}

/// Whether a trigger of one overlaps the other, as they stand at the moment.
bool Touch(ColliderProxy& one, ColliderProxy& other, std::uint64_t moment) {
    if (!one.Meets(other)) return false;
    for (const PlacedFixture& a : one.PlacedFixtures(moment)) {
        for (const PlacedFixture& b : other.PlacedFixtures(moment)) {
            if (CanTrigger(a.fixture(), b.fixture()) && a.Overlaps(b)) return true;
        }
    }
    return false;
}

/// The solver's broad phase keeps each fixture in a box of its own, a little larger than the
/// fixture, and tells of two fixtures again only when one of those boxes moves to meet the other.
/// So a pair is near while any of their boxes overlap.
bool StillNear(ColliderProxy& one, ColliderProxy& other, std::uint64_t moment) {
    const b2BroadPhase& broadPhase = World::Get().solver().GetContactManager().m_broadPhase;
    for (const PlacedFixture& a : one.PlacedFixtures(moment)) {
        for (const PlacedFixture& b : other.PlacedFixtures(moment)) {
            if (broadPhase.TestOverlap(a.proxyId(), b.proxyId())) return true;
        }
    }
    return false;
}

std::vector<Ref<IContactListener>> ListenersOf(const Collider& collider) {
    auto listeners = collider.sceneObject()->GetAll<IContactListener>();
    const Ref<Body> body = collider.body();
    if (body && body->sceneObject() != collider.sceneObject()) {
        for (auto& listener : body->sceneObject()->GetAll<IContactListener>()) {
            listeners.push_back(std::move(listener));
        }
    }
    return listeners;
}

bool IsActive(const Ref<IContactListener>& listener) {
    return listener && listener.As<Component>()->sceneObject()->activeInHierarchy();
}

bool IsAtOrAbove(const Ref<IContactListener>& listener, const Collider& collider) {
    return listener && collider.sceneObject()->IsWithin(listener.As<Component>()->sceneObject());
}

bool IsInLastingScene(const Ref<IContactListener>& listener) {
    if (!listener) return false;
    const SceneObject& object = *listener.As<Component>()->sceneObject();
    if (!object.isDoomed()) return true;
    return object.scene() && !std::ranges::all_of(object.scene()->roots(), &SceneObject::isDoomed);
}

}  // namespace

std::pair<std::shared_ptr<Contacts::Pair>, bool> Contacts::See(ColliderProxy& a, ColliderProxy& b,
                                                               bool trigger) {
    if (a.id() > b.id()) return See(b, a, trigger);

    const Key key{a.id(), b.id()};
    if (const auto known = pairsByKey_.find(key); known != pairsByKey_.end()) {
        if (known->second->trigger == trigger) {
            known->second->lastSeen = step_;
            return {known->second, false};
        }
        End(std::shared_ptr(known->second));
    }

    const auto pair = std::make_shared<Pair>(Pair{
        .key = key,
        .sides = {{.view = {b.collider(), a.collider()}}, {.view = {a.collider(), b.collider()}}},
        .proxies = {&a, &b},
        .trigger = trigger,
        .lastSeen = step_});
    pairs_[key] = pairsByYounger_[{key.second, key.first}] = pairsByKey_[key] = pair;
    toTell_.push_back(pair);
    return {pair, true};
}

void Contacts::NoteImpact(b2Contact& contact) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    const auto [pair, isNew] = See(ColliderProxy::Of(a), ColliderProxy::Of(b), false);
    ++pair->touchingContacts;
    pair->apart = false;
    if (!isNew) return;

    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const b2Vec2 point = manifold.points[0];
    const b2Vec2 approach = b.GetBody()->GetLinearVelocityFromWorldPoint(point) -
                            a.GetBody()->GetLinearVelocityFromWorldPoint(point);
    for (Side& side : pair->sides) {
        const float sign = side.view.own == ColliderProxy::Of(a).collider() ? 1 : -1;
        side.view.point = FromSolver(point);
        side.view.normal = -sign * FromSolver(manifold.normal);
        side.view.relativeVelocity = sign * FromSolver(approach);
    }
}

void Contacts::NoteParting(b2Contact& contact) {
    const std::uint64_t a = ColliderProxy::Of(*contact.GetFixtureA()).id();
    const std::uint64_t b = ColliderProxy::Of(*contact.GetFixtureB()).id();
    // A pair that has ended already has taken its count along.
    const auto known = pairsByKey_.find(std::minmax(a, b));
    if (known == pairsByKey_.end() || known->second->trigger) return;
    Pair& pair = *known->second;
    if (--pair.touchingContacts == 0 && !std::exchange(pair.apart, true)) {
        apart_.push_back(known->second);
    }
}

void Contacts::NoteStirred(std::shared_ptr<ColliderProxy> collider) {
    stirred_.push_back(std::move(collider));
}

void Contacts::NoteNear(b2Fixture& a, b2Fixture& b) {
    if (!CanTrigger(a, b)) return;
    ColliderProxy* one = &ColliderProxy::Of(a);
    ColliderProxy* other = &ColliderProxy::Of(b);
    // Whatever changes that rebuilds the fixtures, and the solver tells of their near pairs anew.
    if (!one->Meets(*other)) return;
    if (one->id() > other->id()) std::swap(one, other);
    if (!nearByKey_.try_emplace({one->id(), other->id()}, near_.size()).second) return;
    near_.push_back({.proxies = {one->shared_from_this(), other->shared_from_this()}});
}

void Contacts::FindNearTriggers(std::vector<std::shared_ptr<Pair>>& parting) {
    for (std::size_t i = 0; i < near_.size();) {
        NearPair& near = near_[i];
        ColliderProxy& one = *near.proxies[0];
        ColliderProxy& other = *near.proxies[1];
        if (!one.isStirred() && !other.isStirred()) {
            ++i;
        } else if (Touch(one, other, step_)) {
            // The pair is looked up only when it is new.
            if (!near.pair) {
                near.pair = See(one, other, true).first;
                near.pair->unfollowed = false;
            }
            ++i;
        } else {
            if (near.pair) parting.push_back(near.pair);
            if (StillNear(one, other, step_)) {
                ++i;
                continue;
            }
            if (near.pair && !std::exchange(near.pair->unfollowed, true)) {
                unfollowed_.push_back(near.pair);
            }
            nearByKey_.erase({one.id(), other.id()});
            if (i + 1 < near_.size()) {
                near = std::move(near_.back());
                nearByKey_[{near.proxies[0]->id(), near.proxies[1]->id()}] = i;
            }
            near_.pop_back();
        }
    }
}

void Contacts::FindUnpairedTriggers(ColliderProxy& collider) {
    // As most are, such as every letter in a heap: then there is nothing to place and look at.
    const auto seen = [](const b2Fixture* fixture) { return !MayPairUnseen(*fixture); };
    if (std::ranges::all_of(collider.fixtures(), seen)) return;
    for (const PlacedFixture& own : collider.PlacedFixtures(step_)) {
        if (!MayPairUnseen(own.fixture())) continue;
        const auto consider = [&](b2Fixture& near) {
            if (!CanTrigger(own.fixture(), near) || SolverPairs(own.fixture(), near)) return;
            ColliderProxy& other = ColliderProxy::Of(near);
            const bool othersTurn = other.isStirred() && other.id() < collider.id();
            if (!othersTurn && collider.Meets(other) && own.Overlaps(PlacedFixture(near))) {
                const auto [pair, isNew] = See(collider, other, true);
                if (isNew) {
                    pair->unfollowed = true;
                    unfollowed_.push_back(pair);
                }
            }
        };
        const b2Body& body = *own.fixture().GetBody();
        if (body.GetType() == b2_dynamicBody && !IsEdge(own.fixture())) {
            // The solver tells of all its pairs but those with the bodies joined to it so as not to
            // collide, and those are few, where a heap round it may be many.
            for (const b2JointEdge* joint = body.GetJointList(); joint; joint = joint->next) {
                if (joint->joint->GetCollideConnected() || !joint->other->IsEnabled()) continue;
                for (b2Fixture* near = joint->other->GetFixtureList(); near; near = near->GetNext())
                    consider(*near);
            }
            continue;
        }
        World::Get().ForFixturesNear(BoundsOf(own.fixture()), consider);
    }
}

bool Contacts::HasParted(const Pair& pair) const {
    const bool unmoved =
        pair.trigger && !pair.proxies[0]->isStirred() && !pair.proxies[1]->isStirred();
    return !pair.ended && pair.lastSeen != step_ && pair.touchingContacts == 0 && pair.held == 0 &&
           !unmoved;
}

void Contacts::Report() {
    // A step made by a listener is reported along with the next one.
    if (reporting_) return;

    // Only a pair that a near pair does not follow can part unseen by it.
    std::vector<std::shared_ptr<Pair>> parted;
    FindNearTriggers(parted);
    for (const auto& collider : stirred_) FindUnpairedTriggers(*collider);
    std::erase_if(unfollowed_, [&](const auto& pair) {
        if (pair->ended || !pair->unfollowed) return true;
        if (HasParted(*pair)) parted.push_back(pair);
        return false;
    });
    std::erase_if(apart_, [&](const auto& pair) {
        if (pair->ended || !pair->apart) return true;
        // Looked at again once it is let go.
        if (pair->held > 0) return !(pair->apart = false);
        if (HasParted(*pair)) parted.push_back(pair);
        return false;
    });
    std::erase_if(parted, [&](const auto& pair) { return !HasParted(*pair); });
    const auto inOrder = [](const auto& a, const auto& b) { return a->key < b->key; };
    std::ranges::sort(parted, inOrder);
    parted.erase(std::unique(parted.begin(), parted.end()), parted.end());
    // Those that heard a stay in the last report are still in order; the new ones follow.
    std::vector<std::shared_ptr<Pair>> touching = std::exchange(toTell_, {});
    const auto newer = touching.begin() + std::min(toTellInOrder_, touching.size());
    std::sort(newer, touching.end(), inOrder);
    std::inplace_merge(touching.begin(), newer, touching.end(), inOrder);

    for (const auto& collider : std::exchange(stirred_, {})) collider->Settle();
    ++step_;

    reporting_ = true;
    for (const auto& pair : parted) End(pair);
    TellExits();
    for (const auto& pair : touching) {
        if (pair->ended) continue;
        if (std::exchange(pair->entered, true)) {
            TellStay(*pair);
        } else {
            TellEntry(*pair);
            if (pair->ended) exits_.push_back(pair);  // For those told after it had ended.
        }
        TellExits();
    }
    reporting_ = false;

    std::vector<std::shared_ptr<Pair>> staying;
    for (const auto& pair : touching) {
        if (!pair->ended && pair->wantsStay) staying.push_back(pair);
    }
    toTellInOrder_ = staying.size();
    // After those that the listeners have made meanwhile.
    std::ranges::move(toTell_, std::back_inserter(staying));
    toTell_ = std::move(staying);
}

void Contacts::End(const std::shared_ptr<Pair>& pair) {
    pair->ended = true;
    exits_.push_back(pair);
    pairs_.erase(pair->key);
    pairsByKey_.erase(pair->key);
    pairsByYounger_.erase({pair->key.second, pair->key.first});
    if (const auto near = nearByKey_.find(pair->key);
        near != nearByKey_.end() && near_[near->second].pair == pair) {
        near_[near->second].pair.reset();
    }
}

std::vector<std::shared_ptr<Contacts::Pair>> Contacts::PairsOf(const Collider& collider) const {
    std::vector<std::shared_ptr<Pair>> found;
    for (const auto* index : {&pairsByYounger_, &pairs_}) {
        for (auto at = index->lower_bound({collider.id(), 0});
             at != index->end() && at->first.first == collider.id(); ++at) {
            found.push_back(at->second);
        }
    }
    return found;
}

void Contacts::Withdraw(const Collider& collider, bool destroyed) {
    for (const auto& pair : PairsOf(collider)) End(pair);
    if (destroyed || !reporting_) TellExits();
}

void Contacts::OnParentChanged(const Collider& collider) {
    for (const auto& pair : PairsOf(collider)) {
        Side& side = pair->sides[pair->key.first == collider.id() ? 0 : 1];
        Side parting{.view = side.view};
        std::erase_if(side.told, [&](const Told& told) {
            if (IsAtOrAbove(told.listener, collider)) return false;
            parting.told.push_back(told);
            return true;
        });
        if (parting.told.empty()) continue;
        exits_.push_back(
            std::make_shared<Pair>(Pair{.sides = {parting}, .trigger = pair->trigger}));
    }
    if (!reporting_) TellExits();
}

bool Contacts::AnyTouches(const Collider& collider,
                          const std::function<bool(const Collider&)>& matches) const {
    return std::ranges::any_of(PairsOf(collider), [&](const auto& pair) {
        const Collision& view = pair->sides[pair->key.first == collider.id() ? 0 : 1].view;
        return view.other && matches(*view.other);
    });
}

Contacts::Key Contacts::Hold(b2Contact& contact) {
    const Key key = std::minmax(ColliderProxy::Of(*contact.GetFixtureA()).id(),
                                ColliderProxy::Of(*contact.GetFixtureB()).id());
    if (const auto known = pairsByKey_.find(key); known != pairsByKey_.end()) ++known->second->held;
    return key;
}

void Contacts::LetGo(const Key& key) {
    const auto known = pairsByKey_.find(key);
    if (known == pairsByKey_.end() || known->second->held == 0) return;
    Pair& pair = *known->second;
    if (--pair.held == 0 && pair.touchingContacts == 0 && !std::exchange(pair.apart, true)) {
        apart_.push_back(known->second);
    }
}

void Contacts::TellEntry(Pair& pair) {
    for (Side& side : pair.sides) {
        if (!side.view.own) return;
        for (const Ref<IContactListener>& listener : ListenersOf(*side.view.own)) {
            if (!side.view.own || !side.view.other) return;
            if (!IsActive(listener) || !IsAtOrAbove(listener, *side.view.own)) continue;
            side.told.push_back({listener, listener.As<Component>()});
            Guarded([&] {
                if (pair.trigger) return listener->OnTriggerEnter(side.view.other);
                listener->OnCollisionEnter(side.view);
            });
        }
    }
}

void Contacts::TellStay(Pair& pair) {
    pair.wantsStay = false;
    for (Side& side : pair.sides) {
        // By index, since an exit empties the list.
        for (std::size_t i = 0; i < side.told.size() && !pair.ended; ++i) {
            const auto& [told, component] = side.told[i];
            IContactListener* listener = told.Get();
            if (!listener) continue;
            if (!(pair.trigger ? listener->hearsTriggerStay_ : listener->hearsCollisionStay_))
                continue;
            pair.wantsStay = true;
            if (!component->sceneObject()->activeInHierarchy()) continue;
            Guarded([&] {
                if (pair.trigger) return listener->OnTriggerStay(side.view.other);
                listener->OnCollisionStay(side.view);
            });
        }
    }
}

void Contacts::TellExits() {
    // One call at a time: a listener that destroys a collider comes back here to have the rest
    // made.
    while (!exits_.empty()) {
        const std::shared_ptr<Pair> pair = exits_.front();
        Side& side = pair->sides[pair->sides[0].told.empty() ? 1 : 0];
        if (side.told.empty()) {
            exits_.pop_front();
            continue;
        }
        const Ref<IContactListener> listener = side.told.front().listener;
        side.told.erase(side.told.begin());
        if (!IsInLastingScene(listener)) continue;
        Guarded([&] {
            if (pair->trigger) return listener->OnTriggerExit(side.view.other);
            listener->OnCollisionExit(side.view);
        });
    }
}

}  // namespace detail
