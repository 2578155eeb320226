/*
 * Drives alerts, and the suspension that goes with them, through simulated time and taps. The
 * fixture opens a scene with an alert panel, tests queue alerts through AlertConfig, and the
 * outcome is read from Alert::instance and its fade, so a panel must be in the scene before those
 * helpers are used. Pebble stands for a game object that must freeze and resume.
 */
#include "game/foundation/alerts/alert.h"

#include "game/foundation/network/internet_utility.h"
#include "game/foundation/scene_furniture.h"
#include "game/foundation/scenes/scene_id.h"
#include "game/foundation/suspension/physics_suspendables.h"
#include "game/foundation/suspension/quick_suspend_base.h"
#include "game/foundation/suspension/suspend_effects.h"
#include "game/foundation/tumo_exception.h"
#include "game/foundation/ui/ui_fade.h"
#include "platform/physics/body.h"
#include "platform/render/particles/particle_system.h"
#include "platform/tween/tween_animation.h"
#include "tests/game/foundation/foundation_test.h"

using namespace Tumo::UI;
using namespace Tumo::UI::Alerts;

namespace {

class Pebble final : public QuickSuspendBase {
public:
    std::function<void()> whenSuspended = [] {};

private:
    void OnSuspended() override {
        // Pebbles made without a Body get one here, so OnUnsuspend can use Get and dereference
        // held_ without a check, as long as a suspension came first.
        held_.emplace(*sceneObject()->GetOrAdd<Body>(), true);
        whenSuspended();
    }
    void OnUnsuspend() override { held_->Apply(*Get<Body>()); }

    std::optional<Rigidbody2DSuspendables> held_;
};

class AlertPanel : public FoundationTest {
protected:
    void SetUp() override { OpenScene(BuildAlertPanel); }

    static void Show(const std::string& title) { AlertConfig(title, "").AddButton("Ok").Show(); }
    static std::string Shown() {
        return SceneObject::Find("Panel") ? Alert::instance->title->text() : "nothing";
    }
    static float Dimness() { return Alert::instance->fade->Get<Image>()->alpha(); }

    void Press(const char* button = "AlertButton1") {
        RunFor(0.3);
        Tap(button);
        RunFor(0.3);
    }
};

TEST_F(AlertPanel, AlertsComeInOrderOverAFrozenGame) {
    const auto pebble = SceneObject::Create("Pebble");
    const auto body = pebble->Add<Body>();
    pebble->Add<Pebble>();
    const auto smoke = SceneObject::Create("Smoke");
    const auto particles = smoke->Add<ParticleSystem>(ParticleSettings{.lifetime = 100});
    smoke->Add<SuspendParticleSystem>();
    smoke->Add<TweenAnimation>([](Ref<SceneObject> self) { return Tween::MoveX(self, 100, 100); });
    smoke->Add<SuspendTweenAnimation>();
    RunFor(1);

    for (const char* title : {"first", "second", "third"}) Show(title);
    const auto state = [&] {
        return std::tuple(pebble->position().y, smoke->position().x, particles->particleCount());
    };
    // No frame has run since Show, so later states can only match this one if the freeze starts
    // inside Show itself.
    const auto frozen = state();
    for (const char* next : {"second", "third"}) {
        Press();
        EXPECT_EQ(Shown(), next);
        EXPECT_FLOAT_EQ(Dimness(), 0.5f);
        EXPECT_EQ(state(), frozen);
    }

    RunFor(0.3);
    Tap("AlertButton1");
    ASSERT_TRUE(RunUntil([] { return !Alert::isActive(); }));
    // The pebble fell for a second before the alerts, so zero velocity shows that it is still held
    // when isActive turns false; its release comes during the next second.
    EXPECT_EQ(body->velocity(), Vec2());
    RunFor(1);
    EXPECT_EQ(Dimness(), 0);
    EXPECT_LT(pebble->position().y, std::get<0>(frozen));
    EXPECT_GT(smoke->position().x, std::get<1>(frozen));
    EXPECT_GT(particles->particleCount(), std::get<2>(frozen));
}

TEST_F(AlertPanel, ButtonsRunFromNegativeToPositiveAndActOnlyForTheirOwnAlert) {
    std::string pressed;
    AlertConfig three;
    // Set in the order positive, neutral, negative but laid out the other way: button 1 adds "-",
    // button 2 "0" and button 3 "+".
    three.SetPositiveButton("Yes", [&] { pressed += "+"; })
        .AddButton("Later", [&] { pressed += "0"; })
        .SetNegativeButton("No", [&] { pressed += "-"; });
    for (const char* button : {"AlertButton1", "AlertButton2", "AlertButton3"}) {
        three.Show();
        Press(button);
    }
    Show("one");
    EXPECT_FALSE(SceneObject::Find("AlertButton2"));
    // Button 1 was the negative answer earlier; a callback left over from it would make the string
    // "-0+-".
    Press();
    EXPECT_EQ(pressed, "-0+");
}

TEST_F(AlertPanel, RetryingThroughTheBootSceneWorksAgainAndAgain) {
    int boots = 0;
    StandIn(SceneId::Boot, "Offline", [&] {
        boots++;
        const auto alert = BuildAlertPanel();
        CallAfter(alert, 0, [alert] {
            alert->StartRoutine(InternetUtility::CheckInternetConnection([](bool online) {
                if (!online) InternetUtility::NoInternetError(true);
            }));
        });
    });
    ExpectError("No internet connection!");
    OpenScene("Offline");
    for (int round = 1; round <= 3; round++) {
        RunFor(0.5);
        EXPECT_EQ(boots, round);
        // A tap beside the button must not close the alert: Shown would then give "nothing", which
        // has no space in it and fails the match below.
        Tap({0.02f, 0.02f});
        RunFor(0.3);
        EXPECT_THAT(Shown(), testing::HasSubstr(" ")) << "A translation, not a key";
        Press();
    }
}

TEST_F(AlertPanel, ASceneTakesItsAlertAlongAndLeavesTheWaitingOnes) {
    const auto survivor = SceneObject::Create("Survivor")->Add<Pebble>();
    survivor->sceneObject()->KeepAcrossLoads();
    Show("first");
    Show("second");
    OpenScene([] {});
    EXPECT_FALSE(survivor->isSuspended());
    // The empty scene has no panel, so Show throws. "lost" must not join the queue either, or it
    // would still be active after "second" is pressed away.
    EXPECT_THROW(Show("lost"), Tumo::Debugging::TumoException);

    OpenScene(BuildAlertPanel);
    EXPECT_EQ(Shown(), "second");
    Press();
    EXPECT_FALSE(Alert::isActive());
}

TEST_F(AlertPanel, AnAlertShownWhileAllAreHidingCanBeClosed) {
    Show("first");
    Show("dropped");
    RunFor(0.3);
    Alert::HideAll();
    RunFor(0.1);
    // Comes 0.1 s into the hiding. The full second that follows gives a late end of that hiding
    // time to close the new alert or clear the dimmer before the checks.
    Show("new");
    RunFor(1);
    EXPECT_EQ(Shown(), "new");
    EXPECT_FLOAT_EQ(Dimness(), 0.5f);
    Press();
    EXPECT_FALSE(Alert::isActive());
}

TEST_F(AlertPanel, TheSharedDimmerActsOnceAndNotAtOnce) {
    OpenScene([] { BuildDimmer(); });
    int taps = 0;
    UIFade::Show([&] { taps++; });
    Tap("Dimmer");
    EXPECT_EQ(taps, 0);
    RunFor(0.3);
    Tap("Dimmer");
    Tap("Dimmer");
    EXPECT_EQ(taps, 1);
}

TEST_F(AlertPanel, SuspensionSkipsWhoeverLeavesDuringThePass) {
    std::vector<Ref<Pebble>> pebbles;
    for (int i = 0; i < 4; i++) pebbles.push_back(SceneObject::Create("Pebble")->Add<Pebble>());
    // Pebble 0 changes the set of suspendables while Suspend is going through it: 1 must be
    // skipped, 2 is destroyed before its turn, and 3 must still be reached.
    pebbles[0]->whenSuspended = [&] {
        SuspensionManager::Unregister(pebbles[1]);
        pebbles[2]->sceneObject()->DestroyNow();
    };
    SuspensionManager::SuspendAllExcept({"Game"});
    EXPECT_FALSE(pebbles[0]->isSuspended());
    SuspensionManager::Suspend();
    EXPECT_FALSE(pebbles[1]->isSuspended());
    EXPECT_TRUE(pebbles[3]->isSuspended());
}

}  // namespace
