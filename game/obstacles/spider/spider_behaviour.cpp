/*
 * Builds a spider's states and the transitions between them, and holds what the states share: the
 * top of the thread, its length and the place where the spider started. It sleeps from OnStart
 * until Init, which sets up the physics, the states and the machine, and then raises onInit for
 * the components that listen to the states. The machine is updated in the physics step, while
 * touches and suspension reach it as triggers.
 */
#include "game/obstacles/spider/spider_behaviour.h"

#include "game/foundation/camera/camera_manager.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/state_machine/state_machine_module.h"
#include "game/foundation/state_machine/triggers.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/obstacles/obstacle_population.h"
#include "game/obstacles/props/stretchy_line.h"
#include "game/obstacles/spider/spider.h"
#include "platform/physics/body.h"
#include "platform/physics/joints.h"

namespace Tamrion::Spider {

using namespace FiniteStateMachine;

namespace {

// A touch that lasts this long or longer is no tap.
constexpr float longestTap = 0.3f;
/// In a frame, for a finger to count as pulling.
constexpr float pullingPixels = 2;
constexpr float viewMargin = 0.1f;
/// The thread is at its thinnest at so many times its length.
constexpr float thinnestAt = 1.5f;

}  // namespace

// Has to run before Init, whose enabling it would undo. The start position is noted while the
// spider still hangs at rest, since hiding is judged from there.
void SpiderBehaviour::OnStart() {
    if (ObstaclePopulation::instance) ObstaclePopulation::instance->RegisterSpider(this);
    startPosition_ = position();
    SetEnabled(false);
}

void SpiderBehaviour::Init(bool active) {
    sceneObject()->SetActive(active);
    SetEnabled(active);
    if (!active) return;
    // Ahead of its module, which may change its state on resuming.
    SuspensionManager::Register(this);
    // Comes before onInit, whose subscribers reach straight into the states. It adds a module each
    // time, so a spider is shown once.
    Setup();
    onInit.Raise();
}

// Measures the thread as the level has placed it: its length is the distance from the second child
// to the spider. With a length of 4, the line is thinnest at 6, and the default stretchDistance
// gives a reach of 11.5.
void SpiderBehaviour::Setup() {
    anchor_ = sceneObject()->child(1)->position2D();
    restLength_ = glm::distance(anchor_, position());
    body->SetKinematic(false);
    spring->SetConnectedAnchor(anchor_);
    spring->SetEnabled(true);
    line->maxDistance = restLength_ * thinnestAt;

    states = {std::make_shared<SpiderCreep>(this), std::make_shared<SpiderDrag>(this),
              std::make_shared<SpiderFling>(this), std::make_shared<SpiderIdle>(this),
              std::make_shared<SpiderHide>(this),  std::make_shared<SpiderSpring>(this),
              std::make_shared<SpiderStun>(this)};
    states.fling->onExitEvent.Subscribe(this, [this] { onFling.Raise(); });
    module_ = sceneObject()->Add<StateMachineModule>(std::make_shared<StateMachine>(states.idle));
    AddTransitions();
}

// A touch leads to drag once the finger pulls, and to stun if it was only a tap. Creep has no way
// to hide: it ends by itself or by a touch.
void SpiderBehaviour::AddTransitions() {
    StateMachine& machine = *module_->stateMachine;
    const auto isPulled = [this] { return glm::length(gesture().deltaPosition) > pullingPixels; };
    const auto isTapped = [this] { return gesture().actionTime < longestTap; };
    const StatePtr untouched[]{states.idle, states.hide, states.spring, states.creep, states.stun};
    for (const StatePtr& from : untouched) {
        machine.AddTransition<Triggers::OnTouchDown>(from, states.drag, isPulled);
        machine.AddTransition<Triggers::OnTouchUp>(from, states.stun, isTapped);
    }
    // A release that is neither a tap nor a fling falls through to spring, so the transition
    // without a condition stands last.
    machine.AddTransition<Triggers::OnTouchUp>(states.drag, states.stun, isTapped)
        .AddTransition(states.drag, states.fling, [this] { return states.drag->CanFling(); })
        .AddTransition(states.drag, states.spring);
    // The time is read from the tap's own trigger, not from the module's finger, which is
    // forgotten on the way to stun.
    machine.AddTransition<Triggers::OnSimpleTap>(
        states.drag, states.stun,
        [&machine] {
            return machine.previousTrigger<Triggers::OnSimpleTap>()->gesture.actionTime <
                   longestTap;
        },
        [this] { module_->ForgetFinger(); });

    // From idle, hiding is listed ahead of creeping, so danger goes before a letter. ToCreep also
    // picks the target, so its answer and the change to creep belong together.
    const auto isVerozeroNear = [this] { return states.hide->VerozeroInRange(); };
    machine.GetOrCreateTransitionManager<Triggers::OnFixedUpdate>()
        .AddTransition(states.spring, states.idle, [this] { return states.spring->ToIdle(); })
        .AddTransition(states.idle, states.hide, isVerozeroNear)
        .AddTransition(states.spring, states.hide, isVerozeroNear)
        .AddTransition(states.hide, states.idle,
                       [this] { return states.hide->VerozeroOutOfRange(); })
        .AddTransition(states.idle, states.creep, [this] { return states.idle->ToCreep(); })
        .AddTransition(states.stun, states.spring, [this] { return states.stun->Done(); });
    // A suspended spider can't follow the finger, so a drag ends as if it had been let go without
    // a fling.
    machine.AddTransition<Triggers::OnSuspended>(states.drag, states.spring);
}

void SpiderBehaviour::OnPhysicsStep() {
    if (!isSuspended()) module_->stateMachine->Update();

    // Looked at even while suspended, and until a camera has seen the spider once; the event is
    // raised a single time.
    const auto camera = CameraManager::instance;
    if (discovered_ || !camera || !camera->IsWithinView(sceneObject()->position(), viewMargin))
        return;
    discovered_ = true;
    Helpers::EventHelper::onSpiderDiscovered.Raise(spider);
}

// May be asked before Init, when there is no module yet and the answer is no.
bool SpiderBehaviour::IsIn(const StatePtr& state) const {
    return module_ && module_->stateMachine->current() == state;
}

// Needs Init to have run. A null state takes the spider out of all of them, as at the end of a
// fling.
void SpiderBehaviour::SetState(const StatePtr& state) {
    module_->stateMachine->SetState(state);
}

// Only for while a finger is known to the module; there is no value to return otherwise.
const Touch& SpiderBehaviour::gesture() const {
    return module_->gesture.value();
}

void SpiderBehaviour::RestorePhysicsProperties() {
    spring->SetDistance(restLength_);
}

// Hanging straight down, the direction from the anchor is at -90 degrees, which makes the angle
// -180 and turns the object's up to point down the thread.
void SpiderBehaviour::RotateToWebDirection() {
    sceneObject()->SetAngle(Math::AngleOf(position() - anchor_) - 90);
}

// The state is told before the trigger, which may replace it: a dragged spider's drag hears of the
// suspension, then gives way to spring. The body and the spring are saved after that, with
// whatever the change of state did to them. As the saved body is what isSuspended looks at, the
// state's callbacks still see the old answer, both ways.
void SpiderBehaviour::SetSuspended(bool suspended) {
    if (suspended == isSuspended()) return;
    StateMachine& machine = *module_->stateMachine;
    // One that has been flung away is in no state.
    const auto state = std::static_pointer_cast<SpiderState>(machine.current());
    if (suspended) {
        if (state) {
            state->OnSuspended();
            machine.Trigger<Triggers::OnSuspended>();
        }
        suspendedBody_.emplace(*body, true);
        suspendedSpring_.emplace(*spring, true);
    } else {
        if (state) {
            state->OnUnsuspended();
            machine.Trigger<Triggers::OnUnsuspended>();
        }
        suspendedBody_->Apply(*body);
        suspendedSpring_->Apply(*spring);
        suspendedBody_.reset();
    }
}

}  // namespace Tamrion::Spider
