/*
 * Makes a padlock glow at intervals and hop away when its obstacle opens. TrapBasePadlock
 * subscribes BreakOff to the parent's onOpened, and BreakOff ends the glow, detaches the padlock
 * and starts the Hop routine that finally destroys it. TrapPadlock also stays hidden until its
 * trap is triggered, while CagePadlock first frees itself from its hinges. AddPadlockPicture
 * assembles the sprites and the glow.
 */
#include "game/obstacles/traps/trap_padlock.h"

#include "game/obstacles/traps/trap.h"
#include "platform/core/random.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace {
constexpr float secondsBetweenGlows = 3;
constexpr float flareSeconds = 0.2f;
constexpr float fadeSeconds = 0.5f;
constexpr int padlockOrder = 20;
}  // namespace

void LockGlowAnimator::OnCreate() {
    QuickSuspendBase::OnCreate();
    const auto glow = Get<SpriteRenderer>();
    glow->SetColor(Color::white.WithAlpha(0));
    // One round lasts 3.7 seconds: 3 of waiting, 0.2 of flaring up and 0.5 of fading.
    glowSequence_ = Tween::Sequence(this)
                        .AppendInterval(secondsBetweenGlows)
                        .Append(Tween::Fade(glow, 1, flareSeconds).SetEase(Ease::InQuad))
                        .Append(Tween::Fade(glow, 0, fadeSeconds).SetEase(Ease::OutSine))
                        .SetLoops(Tween::forever);
}

void LockGlowAnimator::StopGlowing() {
    // The endless sequence has to end first, or it would go on changing the alpha that the last
    // fade works on.
    glowSequence_.Kill();
    Tween::Fade(Get<SpriteRenderer>(), 0, fadeSeconds).SetEase(Ease::OutSine);
}

void TrapBasePadlock::OnCreate() {
    QuickSuspendBase::OnCreate();
    parent_ = sceneObject()->GetInParents<TrapBase>();
    if (parent_) parent_->onOpened.Subscribe(this, [this] { BreakOff(); });
}

void TrapBasePadlock::BreakOff() {
    // The glow may sit under a graphic that TrapPadlock has switched off, so inactive children are
    // searched too.
    sceneObject()->GetInChildren<LockGlowAnimator>(Inactive::Include)->StopGlowing();
    // Its owner may be switched off while it is still in the air.
    sceneObject()->SetParent(parent_->sceneObject()->parent());
    const float sideways = Random::Range(-hopMagnitude.x, hopMagnitude.x);
    // The hop goes to either side, but its upward part is at least half of hopMagnitude.y.
    StartRoutine(Hop({sideways, Random::Range(hopMagnitude.y / 2, hopMagnitude.y)}));
}

Routine TrapBasePadlock::Hop(Vec2 velocity) {
    for (float activeTime = 0; activeTime < destroyTimer;) {
        co_await NextFrame();
        // Suspended frames neither move the padlock nor use up its time, so it resumes where it
        // stopped.
        if (isSuspended()) continue;
        velocity += Physics::gravity() * Time::deltaTime();
        sceneObject()->Translate({velocity * Time::deltaTime(), 0});
        activeTime += Time::deltaTime();
    }
    sceneObject()->Destroy();
}

void TrapPadlock::OnCreate() {
    TrapBasePadlock::OnCreate();
    const auto trap = parent_.As<Trap>();
    // Under another kind of obstacle the graphic is left as it is, since only a Trap has the
    // trigger that would show it.
    if (!trap) return;
    const auto graphic = sceneObject()->child(0);
    graphic->SetActive(false);
    trap->onTriggered.Subscribe(this, [graphic] {
        graphic->SetActive(true);
        Tween::Scale(graphic, 1, fadeSeconds).From(0.f).SetEase(Ease::OutBack);
    });
}

void CagePadlock::BreakOff() {
    const auto body = Get<Body>();
    for (const auto& hinge : parent_->sceneObject()->child(0)->GetAll<HingeJoint>()) {
        // Only the hinges that hold this padlock are released; others on the same object keep
        // working.
        if (hinge->connectedBody() == body) hinge->SetEnabled(false);
    }
    // Hop moves the object by hand, so the body is suspended first to keep physics from moving it
    // as well.
    Rigidbody2DSuspendables::Suspend(*body);
    TrapBasePadlock::BreakOff();
}

void AddPadlockPicture(const Ref<SceneObject>& padlock) {
    const auto picture = padlock->AddChild("Picture");
    picture->Add<SpriteRenderer>("obstacles/padlock/body", padlockOrder)
        ->SetSortingLayer(SortingLayers::foreground);
    const auto glow = picture->AddChild("Glow");
    // One order above the body, in the same sorting layer, so that the glow is drawn over it.
    glow->Add<SpriteRenderer>("obstacles/padlock/glow", padlockOrder + 1)
        ->SetSortingLayer(SortingLayers::foreground);
    glow->Add<LockGlowAnimator>();
}
