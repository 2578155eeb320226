/*
 * Pins down the order in which behaviours get their hooks while scenes load, templates are
 * instantiated and objects are switched or destroyed. Probes write each hook into one shared
 * trace, and a test compares the trace with the expected list. Taking the trace also empties it,
 * so a test does that after its preparations to drop their entries. A hook can be given an action,
 * which lets a test change the scene from within a life-cycle step.
 */
#include <chrono>

#include "platform/core/static.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "tests/harness/app_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Static<std::vector<std::string>> trace;

std::vector<std::string> TakeTrace() {
    return std::exchange(*trace, {});
}

/// Writes down each hook that it gets, and does what the test has planned for it.
class Probe final : public Behaviour {
public:
    // Actions by the name of their hook, such as "update". Each runs once, at the next call of
    // that hook.
    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& hook) {
        trace->push_back(sceneObject()->name + '.' + hook);
        // The action is taken out of the map before it runs. A hook that comes again does not
        // repeat it, and the function stays alive in the local handle even if it destroys this
        // probe. The trace entry is written first, so hooks that the action sets off come after
        // it.
        if (auto planned = on.extract(hook)) planned.mapped()();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

Ref<Probe> AddProbe(const char* name) {
    return SceneObject::Create(name)->Add<Probe>();
}

using LifeCycleTest = AppTest;

TEST_F(LifeCycleTest, ALoadDestroysTheOldSceneThenCreatesEnablesAnnouncesAndStartsTheNewOne) {
    AddProbe("old");
    RunFrames();
    TakeTrace();
    Scenes::onLoaded.Subscribe(AppLifetime(), [] { trace->push_back("loaded"); });

    OpenScene([] {
        const auto a = SceneObject::Create("a");
        // The child gets its probe before the parent does, yet "a" comes first in every phase
        // below: the order follows the tree and not the order of adding. Each phase also passes
        // over the whole scene before the next one begins.
        a->AddChild("b")->Add<Probe>();
        a->Add<Probe>();
        trace->push_back("assembled");
    });

    EXPECT_THAT(TakeTrace(), ElementsAre("old.disable", "old.destroy", "assembled", "a.create",
                                         "b.create", "a.enable", "b.enable", "loaded", "a.start",
                                         "b.start", "a.update", "b.update", "a.late", "b.late"));
}

TEST_F(LifeCycleTest, ATemplateMadeInMidFrameStartsInThatFrameAndUpdatesInTheNext) {
    const Template made("t", [](Ref<SceneObject> root) { root->Add<Probe>(); });
    const auto maker = AddProbe("m");
    RunFrames();
    TakeTrace();
    // Instantiate runs create and enable before it returns, hence their place ahead of
    // "m.disable". The newcomer then starts and gets its late update in the same frame, but its
    // first update waits for the second. The maker has switched itself off and gets no late
    // update.
    maker->on["update"] = [&] {
        made.Instantiate();
        maker->SetEnabled(false);
    };

    RunFrames(2);

    EXPECT_THAT(TakeTrace(),
                ElementsAre("m.update", "t(Clone).create", "t(Clone).enable", "m.disable",
                            "t(Clone).start", "t(Clone).late", "t(Clone).update", "t(Clone).late"));
}

TEST_F(LifeCycleTest, AnInactiveObjectWaitsForItsActivationAndADisabledBehaviourForItsEnabling) {
    Ref<Probe> probe;
    OpenScene([&] {
        probe = AddProbe("p");
        probe->SetEnabled(false);
        probe->sceneObject()->SetActive(false);
        // An object that is never activated gets no hook at all, not even destroy when its scene
        // goes.
        AddProbe("never")->sceneObject()->SetActive(false);
    });
    EXPECT_THAT(TakeTrace(), IsEmpty());

    probe->sceneObject()->SetActive(true);
    // Activation brings only create, since the behaviour itself is still disabled; enable and
    // start follow once it is enabled.
    RunFrames();
    EXPECT_THAT(TakeTrace(), ElementsAre("p.create"));

    probe->SetEnabled(true);
    RunFrames();
    OpenScene("Empty");
    EXPECT_THAT(TakeTrace(),
                ElementsAre("p.enable", "p.start", "p.update", "p.late", "p.disable", "p.destroy"));
}

TEST_F(LifeCycleTest, ADuplicateThatDestroysItselfAtCreationGetsNoFurther) {
    Ref<Probe> duplicate;
    OpenScene([&] {
        duplicate = AddProbe("d");
        duplicate->sceneObject()->AddChild("child")->Add<Probe>();
        // The hooks wait until the scene is assembled, so this plan is in place in time. Destroyed
        // during create, the probe is neither enabled nor disabled, and its child, which was never
        // created, leaves no entry.
        duplicate->on["create"] = [&] { duplicate->sceneObject()->Destroy(); };
    });

    EXPECT_THAT(TakeTrace(), ElementsAre("d.create", "d.destroy"));
    EXPECT_FALSE(duplicate);
}

TEST_F(LifeCycleTest, HooksOfADyingTreeMayDestroyAndMoveThingsAndAllStillEndOnce) {
    const auto parent = AddProbe("parent");
    const auto child = parent->sceneObject()->AddChild("child")->Add<Probe>();
    const auto stranger = AddProbe("stranger");
    // Destroying the child first pulls the stranger into the dying tree, then destroys the parent
    // while the child's own end is still under way. The order is left open below, but each of the
    // three must be disabled and destroyed exactly once.
    child->on["disable"] = [&] { stranger->sceneObject()->SetParent(child->sceneObject()); };
    child->on["destroy"] = [&] { parent->sceneObject()->DestroyNow(); };
    TakeTrace();

    child->sceneObject()->DestroyNow();

    EXPECT_THAT(TakeTrace(), testing::UnorderedElementsAre("child.disable", "child.destroy",
                                                           "parent.disable", "parent.destroy",
                                                           "stranger.disable", "stranger.destroy"));
    EXPECT_FALSE(parent || child || stranger);
}

TEST_F(LifeCycleTest, UsingADeadRefIsLoggedAndTheFrameGoesOn) {
    const auto gone = AddProbe("gone");
    gone->sceneObject()->DestroyNow();
    AddProbe("user")->on["update"] = [&] { gone->SetEnabled(false); };
    ExpectError("The Probe has been destroyed");

    RunFrames();

    // The error ends the update of "user" alone: its late update still comes, as the last entry of
    // the frame.
    EXPECT_EQ(TakeTrace().back(), "user.late");
}

TEST_F(LifeCycleTest, KeptObjectsSurviveALoadThatWaitsForItsActivation) {
    const auto kept = AddProbe("kept");
    const auto left = AddProbe("left");
    kept->sceneObject()->KeepAcrossLoads();
    const auto load = Scenes::LoadAsync("Empty");
    load->allowActivation = false;

    RunFrames(5);
    // Progress stands at 0.9 while activation is held back, and the old scene stays alive until it
    // is allowed.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_TRUE(left);

    load->allowActivation = true;
    Await(load->task());
    EXPECT_EQ(Scenes::active()->name, "Empty");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(left);
}

TEST_F(LifeCycleTest, AnAdditiveSceneComesAndGoesWithoutDisturbingTheActiveOne) {
    Scenes::Add(500, "Extra", [] { AddProbe("extra"); });
    OpenScene([] { AddProbe("base"); });
    const auto base = Scenes::active();

    Await(Scenes::LoadAsync("Extra", Scenes::Mode::Additive)->task());
    EXPECT_EQ(SceneObject::Find("extra")->scene(), Scenes::FindLoaded(500));
    Await(Scenes::UnloadAsync(Scenes::FindLoaded("Extra"))->task());

    EXPECT_THAT(Scenes::loaded(), ElementsAre(base));
    EXPECT_TRUE(SceneObject::Find("base"));
    EXPECT_FALSE(SceneObject::Find("extra"));
    EXPECT_THROW(Scenes::Load("Nowhere"), ArgumentError);
}

TEST_F(LifeCycleTest, APrototypeCanBeReadButNeverLivesAndAFailedTemplateLeavesNothing) {
    Resources::AddTemplate("Prefabs/Thing", [](Ref<SceneObject> root) { root->Add<Probe>(); });
    EXPECT_TRUE(Resources::LoadTemplate("Prefabs/Thing").Prototype()->Get<Probe>());

    const Template broken("Broken", [](Ref<SceneObject> root) {
        root->Add<Probe>();
        throw Error("no");
    });
    EXPECT_THROW(broken.Instantiate(), Error);

    RunFrames();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    // The search takes in inactive objects, so it would find a half-built "Broken". The prototype,
    // which does hold a Probe, must not turn up either.
    EXPECT_FALSE(SceneObject::FindAny<Probe>(Inactive::Include));
}

TEST_F(LifeCycleTest, IdleObjectsAddNothingToAFrame) {
    struct Idle final : Behaviour {};
    // The quickest of many frames, which a busy machine does not change.
    const auto frameCostWith = [&](int count) {
        OpenScene([count] {
            for (int i = 0; i < count; ++i) SceneObject::Create("idle")->Add<Idle>();
        });
        auto best = std::chrono::steady_clock::duration::max();
        for (int i = 0; i < 200; ++i) {
            const auto start = std::chrono::steady_clock::now();
            RunFrames(6);
            best = std::min(best, std::chrono::steady_clock::now() - start);
        }
        return best.count();
    };

    const auto withFew = frameCostWith(100);
    // A hundred times the objects may cost at most four times as much, so a pass over every idle
    // object in each frame would show. Opening the second scene removes the first hundred.
    EXPECT_LT(frameCostWith(10'000), 4 * withFew);
}

}  // namespace
