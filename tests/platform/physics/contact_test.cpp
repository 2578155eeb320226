/*
 * Checks which contact messages reach which listeners, how many and in what order, while colliders
 * move, sleep, get ignored, change owner or vanish. Recorder writes what it hears into a list of
 * strings, which tests compare whole, so a repeated or missing message fails as surely as a wrong
 * one. Tests that go through several cases empty the list with std::exchange between them. The
 * last test drops the fixed scripts and lets Rioter objects change the scene at random from inside
 * their own callbacks, balancing entries against exits.
 */
#include <map>
#include <random>

#include "platform/physics/contact_listener.h"
#include "platform/physics/joints.h"
#include "platform/scene/behaviour.h"
#include "tests/platform/physics/physics_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder final : public Behaviour, public IContactListener {
public:
    std::vector<std::string> heard;
    int stays = 0;
    // Holds the latest hit only; each new one replaces it.
    Collision impact;
    std::function<void(const Ref<Collider>&)> onEnter;

private:
    void OnTriggerEnter(const Ref<Collider>& other) override {
        heard.push_back("enter " + other->sceneObject()->name);
        // Runs after the entry is written down, so whatever the callback sets off shows up behind
        // it in the list.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(const Ref<Collider>&) override { ++stays; }
    void OnTriggerExit(const Ref<Collider>& other) override {
        heard.push_back("exit " + other->sceneObject()->name);
    }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.other->sceneObject()->name);
        impact = collision;
    }
    void OnCollisionExit(const Collision& collision) override {
        heard.push_back("part " + collision.other->sceneObject()->name);
    }
};

class ContactTest : public PhysicsFixture {
public:
    // A static trigger, as it has no body, reaching from -2 to 2 on both axes. It gives back the
    // recorder, through which tests get at the collider as well.
    static Ref<Recorder> Zone(std::string name = "Zone") {
        const auto zone = At({}, std::move(name));
        zone->Add<BoxCollider>(Vec2(4, 4))->SetTrigger(true);
        return zone->Add<Recorder>();
    }
};

// The collider sits on a child of the body, so a hit is told both to the child's listener and to
// the body's. Each must hear it once.
TEST_F(ContactTest, ACollisionReachesTheColliderAndItsBodyOnceThroughRebuilds) {
    const auto ground = Ground()->sceneObject()->Add<Recorder>();
    const auto body = At({0, 5.5f})->Add<Body>();
    const auto foot = body->sceneObject()->AddChild("Foot");
    foot->Add<BoxCollider>();
    const auto recorders = {foot->Add<Recorder>(), body->sceneObject()->Add<Recorder>()};
    // Switched off on purpose: the expected messages must arrive all the same.
    for (const auto& recorder : recorders) recorder->SetEnabled(false);
    RunFor(3);
    for (int i = 0; i < 20; ++i) {
        // Widens the foot from 1 to 2.9 in twenty goes while it stands on the ground. Replacing
        // the shape must not pass for parting and hitting again.
        foot->SetLocalScale(1 + 0.1f * static_cast<float>(i), 1);
        RunFrames();
    }
    body->SetVelocity({0, 9});
    RunFor(0.2);

    // The other side is named by the collider's object, Foot, and not by the body that carries it.
    EXPECT_THAT(ground->heard, ElementsAre("hit Foot", "part Foot"));
    // The foot falls 5 units, from 5.5 to 0.5, and so lands at √(2 × 9.81 × 5) ≈ 9.9. To the
    // ground the other's speed is negative, while the normal that the foot's side gets points up,
    // towards itself.
    EXPECT_THAT(ground->impact.relativeVelocity, IsNear(0, -9.9, 0.3));
    for (const auto& recorder : recorders) {
        EXPECT_THAT(recorder->heard, ElementsAre("hit Ground", "part Ground"));
        EXPECT_THAT(recorder->impact.normal, IsNear(0, 1, 0.001));
    }
}

TEST_F(ContactTest, AStaticTriggerHearsEveryKindOfBodyBornInsideItEvenAsleep) {
    Physics::SetGravity({});
    const auto zone = Zone();
    // Stands inside the zone but, like the zone, has no body. It must stay out of the list, which
    // the exact comparison below makes sure of.
    At({}, "Wall")->Add<BoxCollider>();
    for (const BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
        for (const bool trigger : {false, true}) {
            const auto crate = Crate({1.5f, 0}, type);
            crate->Get<Collider>()->SetTrigger(trigger);
            zone->stays = 0;
            for (int i = 0; i < 100; ++i) Physics::Step();
            EXPECT_TRUE(crate->isSleeping());
            // Of 100 steps the first gives the entry and the other 99 a stay each, though the
            // crate falls asleep on the way. Sleep must not silence the stays.
            EXPECT_EQ(zone->stays, 99);
            crate->sceneObject()->SetPosition(9, 0);
            Physics::Step();
            EXPECT_THAT(std::exchange(zone->heard, {}), ElementsAre("enter Crate", "exit Crate"));
            // The list was emptied just before, so a second exit sent on destruction would turn up
            // in the next round.
            crate->sceneObject()->DestroyNow();
        }
    }
}

TEST_F(ContactTest, AMovingTriggerHearsWhatComesAndGoesByAHairAndWhatIsJoinedToIt) {
    Physics::SetGravity({});
    const auto probe = At({}, "Probe");
    probe->Add<BoxCollider>(Vec2(2, 2))->SetTrigger(true);
    probe->Add<Body>();
    const auto recorder = probe->Add<Recorder>();
    // The trigger's edge is at x = 1 and the crate is half a unit wide to each side. At 1.48 they
    // overlap by 0.02, and at 1.56 they are 0.06 apart.
    const auto crate = Crate({1.48f, 0})->sceneObject();
    // Hops too short to move either in the broad phase.
    for (const float x : {1.56f, 1.48f, 1.56f, 1.48f}) {
        // Each step reports the place set in the round before, so the last hop needs the step
        // after the loop: five messages in all.
        Physics::Step();
        crate->SetPosition(x, 0);
    }
    Physics::Step();
    EXPECT_THAT(
        std::exchange(recorder->heard, {}),
        ElementsAre("enter Crate", "exit Crate", "enter Crate", "exit Crate", "enter Crate"));

    crate->SetPosition(5, 0);
    Physics::Step();
    crate->SetPosition(1, 0);
    // Bodies joined by a hinge commonly don't collide with each other, but the trigger must still
    // hear its partner. Removing the hinge while they overlap must not add a second entry.
    const auto hinge = probe->Add<HingeJoint>(crate->Get<Body>());
    Physics::Step();
    hinge->DestroyComponentNow();
    for (int i = 0; i < 3; ++i) Physics::Step();
    crate->SetPosition(5, 0);
    Physics::Step();
    EXPECT_THAT(recorder->heard, ElementsAre("exit Crate", "enter Crate", "exit Crate"));
}

TEST_F(ContactTest, EveryWayOfLeavingGivesOneExit) {
    // Sets up the way that changes the layer: the zone is on layer 0, so moving a crate to layer 5
    // takes it out.
    Physics::IgnoreLayerCollision(LayerMask::Of(0), LayerMask::Of(5));
    const auto zone = Zone();
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& it) { it.SetActive(false); },
        [](SceneObject& it) { it.Destroy(); },
        [](SceneObject& it) { it.DestroyNow(); },
        [](SceneObject& it) { it.SetLocalScale(0); },
        [](SceneObject& it) { it.SetLayer(5); },
        [](SceneObject& it) { it.Get<Collider>()->SetEnabled(false); },
        [](SceneObject& it) { it.Get<Collider>()->DestroyComponent(); },
        [](SceneObject& it) { it.Get<Body>()->DestroyComponentNow(); },
        [&](SceneObject& it) {
            // The pair is ignored by its two colliders, and each round makes a new crate, so this
            // does not carry over to later rounds.
            Physics::IgnoreCollision(it.Get<Collider>(), zone->Get<Collider>());
        },
        [](SceneObject& it) { it.Get<Collider>()->SetIgnoredLayers(LayerMask::Of(0)); },
    };
    for (const auto& leave : ways) {
        for (const bool fromCallback : {false, true}) {
            // The distance from the start of the array gives the number of the way that failed.
            SCOPED_TRACE(testing::Message() << &leave - ways << ", " << fromCallback);
            const auto crate = Crate({}, BodyType::Kinematic)->sceneObject();
            // Leaving from inside the entry's own callback is the harder case: the exit must still
            // follow, once, and after the entry. In the other case the crate leaves between
            // frames.
            zone->onEnter = [&](const Ref<Collider>&) {
                if (fromCallback) leave(*crate);
            };
            RunFrames(3);
            if (!fromCallback) leave(*crate);
            RunFrames(3);
            EXPECT_THAT(std::exchange(zone->heard, {}), ElementsAre("enter Crate", "exit Crate"));
        }
    }
}

TEST_F(ContactTest, ABodyHearsTheExitOfAColliderThatIsTakenFromIt) {
    const auto zone = Zone();
    const auto carrier = At({})->Add<Body>(BodyType::Kinematic)->sceneObject()->Add<Recorder>();
    const auto load = carrier->sceneObject()->AddChild("Load");
    load->Add<BoxCollider>();
    RunFrames(3);
    // The load changes from one kinematic body to another without leaving the zone. So the old
    // carrier hears an exit, while the zone, which goes by the collider, hears neither an exit nor
    // a new entry.
    load->SetParent(At({})->Add<Body>(BodyType::Kinematic)->sceneObject());
    RunFrames(3);
    EXPECT_THAT(carrier->heard, ElementsAre("enter Zone", "exit Zone"));
    EXPECT_THAT(zone->heard, ElementsAre("enter Load"));
}

TEST_F(ContactTest, WhatIsEatenIsNotReportedToTheNextEater) {
    const auto first = Zone("First");
    const auto second = Zone("Second");
    const auto letter = Crate({})->sceneObject()->Add<Recorder>();
    // The letter switches itself off when the first zone greets it. The entry to the second, due
    // in the same place, must then be dropped on both sides, and the first must still get its
    // exit.
    letter->onEnter = [&](const Ref<Collider>&) { letter->sceneObject()->SetActive(false); };
    RunFrames(3);
    EXPECT_THAT(letter->heard, ElementsAre("enter First", "exit First"));
    EXPECT_THAT(first->heard, ElementsAre("enter Crate", "exit Crate"));
    EXPECT_THAT(second->heard, IsEmpty());
}

TEST_F(ContactTest, IgnoringTakesEffectOnRestingBodiesAndSparesTheSiblingTrigger) {
    const auto ground = Ground();
    const auto byPair = Crate({0, 0.5f});
    const auto byLayer = Crate({5, 0.5f});
    byLayer->sceneObject()->SetLayer(3);
    // A small trigger on the same object as the solid box. Ignoring the box must leave it working.
    byPair->sceneObject()->Add<CircleCollider>(0.2f)->SetTrigger(true);
    const auto recorder = byPair->sceneObject()->Add<Recorder>();
    RunFor(2);

    Physics::IgnoreCollision(ground, byPair->Get<BoxCollider>());
    Physics::IgnoreLayerCollision(LayerMask::Of(0), LayerMask::Of(3));
    RunFor(1.5);
    EXPECT_LT(PositionOf(byLayer).y, -5);
    // The box parts from the ground when the pair is ignored, and the crate sinks. Its trigger,
    // whose lower side was 0.3 above the ground, then enters and leaves the ground on its way
    // down.
    EXPECT_THAT(recorder->heard,
                ElementsAre("hit Ground", "part Ground", "enter Ground", "exit Ground"));

    // The last argument takes the ignoring back, and the crate can stand on the ground again.
    Physics::IgnoreCollision(byPair->Get<BoxCollider>(), ground, false);
    byPair->sceneObject()->SetPosition(0, 2);
    RunFor(2);
    EXPECT_THAT(PositionOf(byPair), IsNear(0, 0.5, 0.03));
}

TEST_F(ContactTest, AColliderMeetsNothingOnTheLayersThatItIgnoresWhicheverSideIgnores) {
    const auto zone = Zone();
    zone->Get<Collider>()->SetIgnoredLayers(LayerMask::Of(3));
    const auto ignored = At({}, "Ignored");
    ignored->SetLayer(3);
    ignored->Add<BoxCollider>();
    ignored->Add<Body>(BodyType::Kinematic);
    Crate({}, BodyType::Kinematic);
    RunFrames(3);
    EXPECT_THAT(zone->heard, ElementsAre("enter Crate"));
    // Clearing the mask lets in what was already lying there, without a second entry for the crate
    // that had been heard before.
    zone->Get<Collider>()->SetIgnoredLayers({});
    RunFrames(3);
    EXPECT_THAT(zone->heard, ElementsAre("enter Crate", "enter Ignored"));

    // Solid ones pass through each other.
    Ground()->SetIgnoredLayers(LayerMask::Of(3));
    const auto sinking = Crate({3, 0.5f});
    sinking->sceneObject()->SetLayer(3);
    const auto falling = Crate({-3, 0.5f});
    falling->Get<Collider>()->SetIgnoredLayers(LayerMask::Of(0));
    const auto resting = Crate({6, 0.5f});
    // One crate is on a layer that the ground ignores and one itself ignores the ground's layer;
    // both must sink. The third, with neither, must rest.
    RunFor(1.5);
    EXPECT_LT(PositionOf(sinking).y, -5);
    EXPECT_LT(PositionOf(falling).y, -5);
    EXPECT_THAT(PositionOf(resting), IsNear(6, 0.5, 0.03));
}

/// A heap of things that do something drastic whenever they touch.
struct Riot {
    // Left with its default seed, so it yields the same sequence of numbers in each run.
    std::mt19937 random;
    std::vector<Ref<SceneObject>> things;
    // Entries less exits for each pair of listener and other collider, by their ids. Pairs stay in
    // the map at 0 once closed.
    std::map<std::pair<std::uint64_t, std::uint64_t>, int> open;
    int entries = 0;
    // How many calls of Act are under way, one inside another, since an action may set off
    // callbacks that act in turn.
    int depth = 0;
    bool calm = false;

    void Spawn();
    void Act();
    // May give an empty Ref when the thing has been destroyed. The list must not be empty.
    Ref<SceneObject> Any() { return things[random() % things.size()]; }
};

class Rioter final : public Behaviour, public IContactListener {
public:
    explicit Rioter(Riot& riot) : riot_(riot) {}

private:
    void OnTriggerEnter(const Ref<Collider>& other) override {
        // An object that has been switched off must hear of no new entries.
        EXPECT_TRUE(sceneObject()->activeInHierarchy());
        ++riot_.open[{id(), other->id()}];
        ++riot_.entries;
        riot_.Act();
    }
    void OnTriggerExit(const Ref<Collider>& other) override {
        // Going below zero would mean an exit without its entry.
        EXPECT_GE(--(riot_.open[{id(), other->id()}]), 0);
        riot_.Act();
    }
    void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(collision.other); }
    void OnCollisionExit(const Collision& collision) override { OnTriggerExit(collision.other); }

    Riot& riot_;
};

void Riot::Spawn() {
    const auto thing = PhysicsFixture::Crate(Vec2(random() % 8, 1 + random() % 4))->sceneObject();
    // The trigger reaches beyond the crate, so things meet without their boxes touching, and both
    // kinds of message come about.
    thing->AddChild("Aura")->Add<CircleCollider>(1.f)->SetTrigger(true);
    thing->Add<Rioter>(*this);
    things.push_back(thing);
}

void Riot::Act() {
    // Both are copies, as a Spawn in a nested call may move the vector's contents.
    const Ref<SceneObject> it = Any();
    const Ref<SceneObject> other = Any();
    // Acts one time in four, and at most four levels deep, or the chain of callbacks might not
    // end.
    if (calm || depth > 3 || !it || !other || random() % 4 != 0) return;
    ++depth;
    switch (random() % 12) {
        case 0: it->Destroy(); break;
        case 1: it->DestroyNow(); break;
        case 2: it->SetActive(!it->activeSelf()); break;
        // Gives -1, 0 or 1: mirrored, without extent, or plain.
        case 3: it->SetLocalScale(static_cast<float>(random() % 3) - 1); break;
        // Putting a thing under its own descendant would close a loop, so in that case it goes to
        // the top level instead.
        case 4: it->SetParent(other->IsWithin(it) ? nullptr : other); break;
        case 5: it->Add<HingeJoint>(other->Get<Body>()); break;
        case 6: it->Add<SpringJoint>(other->Get<Body>()); break;
        // The body may have been removed by an earlier action, hence GetOrAdd.
        case 7: it->GetOrAdd<Body>()->SetKinematic(random() % 2 == 0); break;
        case 8: it->GetOrAdd<Body>()->DestroyComponentNow(); break;
        case 9: it->Get<Collider>()->SetTrigger(random() % 2 == 0); break;
        // A whole step from inside a callback of another one.
        case 10: Physics::Step(); break;
        default: Spawn();
    }
    // Queries the world straight after each change, while callbacks may still be under way.
    Physics::OverlapAll(QueryShape::Circle({}, 5));
    --depth;
}

TEST_F(ContactTest, CallbacksMayChangeAnythingAndEveryEntryStillGetsItsExit) {
    Riot riot;
    Ground();
    for (int frame = 0; frame < 900; ++frame) {
        // Drops the Refs of destroyed things before the next frame; those that go during a frame
        // stay as empty ones, which Act checks for.
        std::erase_if(riot.things, [](const auto& thing) { return !thing; });
        riot.Spawn();
        if (riot.things.size() > 30) riot.things.front()->Destroy();
        RunFrames();
    }
    // From here on callbacks count but no longer act. Otherwise a Spawn during the loop below
    // could grow the vector being walked through.
    riot.calm = true;
    for (const auto& thing : riot.things) {
        // A thing may have gone already, along with a parent destroyed earlier in this loop.
        if (thing) thing->DestroyNow();
    }
    // Guards against a riot that hardly happened, for which the balance below would hold
    // trivially.
    EXPECT_GT(riot.entries, 2000);
    EXPECT_THAT(riot.open, testing::Each(testing::Pair(testing::_, 0)));
}

}  // namespace
