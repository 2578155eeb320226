/*
 * Colours a plant and animates its mouth, eyelids and pupils. Tinted parts and the animator both
 * follow the preference event, and read the current preference once when they are created. The
 * animator turns state and stomach events into short face sequences, of which one runs at a time
 * because starting another stops the last. The eyes work on the physics step instead, where pupils
 * drift towards prey and stalked eyes are placed at the end of their line.
 */
#include "game/obstacles/plant/plant_face.h"

#include "game/foundation/numbers/color_extensions.h"
#include "game/obstacles/plant/plant.h"
#include "game/obstacles/plant/plant_preference.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/shapes/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace Tamrion::Plant {

namespace {

constexpr int quickFrameRate = 24;
constexpr int livelyFrameRate = 12;
constexpr float livelyDistance = 5;
constexpr int blinks = 3;

}  // namespace

// Subscribing covers later choices only, so the preference that is already there is applied by
// hand.
void PlantTint::OnCreate() {
    const auto preference = sceneObject()->GetInParents<PlantPreference>();
    preference->onPreferenceChanged.Subscribe(this, &PlantTint::OnPreferenceChanged);
    OnPreferenceChanged(preference->preference());
}

void PlantTint::OnPreferenceChanged(const std::string& preference) {
    // Empty means that the plant likes everything, which has no colour of its own, so the part
    // keeps the one it has.
    if (!preference.empty()) SetColor(PlantPreference::ColorOf(preference));
}

void PlantColor::SetColor(Color color) {
    for (const auto& renderer : toColor) renderer->SetColor(color);
}

void PlantEyelid::SetColor(Color color) {
    // The three shades differ in brightness alone: a colour of brightness 0.6 gives 0.8 above,
    // 0.25 for the lash and 0.45 below.
    const float brightness = color.ToHsv().v;
    upper->SetColor(ColorExtensions::SetVibrance(color, brightness + 0.2f));
    lash->SetColor(ColorExtensions::SetVibrance(color, brightness - 0.35f));
    lower->SetColor(ColorExtensions::SetVibrance(color, brightness - 0.15f));
}

void PlantAnimator::OnCreate() {
    plant_ = sceneObject()->GetInParents<Plant>();
    eyelids_ = sceneObject()->GetAllInChildren<PlantEyelid>();
    const auto preference = plant_->Get<PlantPreference>();
    preference->onPreferenceChanged.Subscribe(this, &PlantAnimator::OnPreferenceChanged);
    OnPreferenceChanged(preference->preference());
    SetFace(Face::Closed);
}

void PlantAnimator::OnStart() {
    const Plant::States& states = plant_->states;
    const auto gape = [this] { SetFace(Face::Wide); };
    states.snap->onEnterEvent.Subscribe(this, gape);
    states.vomit->onEnterEvent.Subscribe(this, gape);
    states.drag->onEnterEvent.Subscribe(this, gape);
    states.idle->onEnterEvent.Subscribe(this, [this] { SetFace(Face::Closed); });
    states.awake->onEnterEvent.Subscribe(this, &PlantAnimator::PlayBlink);
    // Blink ends on closed eyes, or is cut short when the plant is grabbed, so leaving this state
    // must stop it and open them.
    states.awake->onExitEvent.Subscribe(this, [this] {
        PlayIdle();
        SetEyes(Eyes::Open);
    });
    states.sleep->onEnterEvent.Subscribe(this, [this] {
        PlayIdle();
        SetEyes(Eyes::Closed);
    });
    states.sleep->onExitEvent.Subscribe(this, [this] { SetEyes(Eyes::Open); });
    plant_->stomach.onEat.Subscribe(this, &PlantAnimator::PlayChomp);
    plant_->stomach.onRelease.Subscribe(this, &PlantAnimator::PlaySpit);
    // A state entered before these subscriptions raised no event here, so the eyes are set from
    // the state itself.
    SetEyes(plant_->IsIn(states.sleep) ? Eyes::Closed : Eyes::Open);
}

void PlantAnimator::OnUpdate() {
    using enum Face;
    // Lets a running chomp, spit or blink finish. As this is asked on each update, the lively
    // sequence starts over for as long as a Verozero stays near.
    if (activeRoutine_.isRunning() || plant_->isSuspended()) return;
    if (plant_->IsIn(plant_->states.sleep) || plant_->IsIn(plant_->states.awake)) return;
    if (plant_->VerozerosWithinRadius(livelyDistance))
        Play(FaceSequence({Narrow, Wide, Narrow, Closed}, livelyFrameRate));
}

void PlantAnimator::OnPreferenceChanged(const std::string& preference) {
    sceneObject()->child(0)->SetActive(preference.empty());
    sceneObject()->child(1)->SetActive(!preference.empty());
}

// The value of a face is also the sibling index of its picture, so Closed, Narrow and Wide must
// stay in the order of the children. Both heads are set, the hidden one too, so that a change of
// preference shows the right face at once.
void PlantAnimator::SetFace(Face face) {
    currentFace_ = face;
    for (const int variant : {0, 1}) {
        for (const auto& picture : sceneObject()->child(variant)->children())
            picture->SetActive(picture->siblingIndex() == static_cast<int>(face));
    }
}

void PlantAnimator::SetEyes(Eyes eyes) {
    currentEyes_ = eyes;
    if (eyes == Eyes::Closed) {
        sleepParticles->Play();
    } else {
        sleepParticles->Stop();
    }
    for (const auto& eyelid : eyelids_) eyelid->sceneObject()->SetActive(eyes == Eyes::Closed);
}

void PlantAnimator::Play(Routine sequence) {
    activeRoutine_.Stop();
    activeRoutine_ = StartRoutine(std::move(sequence));
}

void PlantAnimator::PlayChomp() {
    using enum Face;
    Play(FaceSequence({Wide, Closed, Narrow, Wide, Closed}, quickFrameRate));
}

void PlantAnimator::PlaySpit() {
    using enum Face;
    Play(FaceSequence({Closed, Wide, Narrow, Closed}, quickFrameRate));
}

void PlantAnimator::PlayBlink() {
    SetFace(Face::Closed);
    Play(Blink());
}

void PlantAnimator::PlayIdle() {
    activeRoutine_.Stop();
    SetFace(Face::Closed);
}

// Holds each face for one frame, the last one included: a chomp of five faces at 24 a second takes
// about 0.21 seconds.
Routine PlantAnimator::FaceSequence(std::vector<Face> faces, int frameRate) {
    for (const Face face : faces) {
        SetFace(face);
        co_await plant_->Pause(1.f / frameRate);
    }
    // The child is to see that it can be fed more.
    if (plant_->IsIn(plant_->states.drag)) SetFace(Face::Wide);
}

// Six steps of 4 / 6, about 0.67 seconds each, fill the time that the plant takes to wake up. Even
// steps open the eyes and odd ones close them.
Routine PlantAnimator::Blink() {
    for (int i = 0; i < 2 * blinks; ++i) {
        SetEyes(i % 2 == 0 ? Eyes::Open : Eyes::Closed);
        co_await Seconds(PlantAwake::timeToWakeUp / (2 * blinks));
    }
}

void PlantEye::OnStart() {
    plant_ = sceneObject()->GetInParents<Plant>();
    sclera_ = sceneObject()->parent()->Get<SpriteRenderer>();
    startPos_ = Vec2(sceneObject()->localPosition());
}

void PlantEye::OnPhysicsStep() {
    const auto pupil = sceneObject();
    const bool asleep = plant_->IsIn(plant_->states.sleep);
    // The white is hidden in sleep, unless the pupil has children of its own.
    sclera_->SetEnabled(!asleep || pupil->childCount() > 0);
    // With no prey, or asleep, the pupil goes back to where it started.
    Vec2 goal = startPos_;
    if (const auto prey =
            asleep ? nullptr : plant_->GetClosestPreferredVerozeroWithinRadius(detectionRadius)) {
        goal = Math::ClampLength(Vec2(pupil->InverseTransformPoint({prey->bounds().center(), 0})),
                                 radius);
    }
    // Moves by a share of the way that is left, so it slows as it arrives: at speed 2, a step of
    // 0.02 seconds covers 4% of it.
    pupil->SetLocalPosition(
        Math::Lerp(Vec2(pupil->localPosition()), goal, Time::deltaTime() * speed));
}

void PlantEyePosition::OnPhysicsStep() {
    const Vec2 direction = Math::Normalized(line->points[1] - line->points[0]);
    sceneObject()->SetLocalPosition(line->points[1] - direction * offset);
    // Less 90, so that an eye on a stalk that points straight up is not turned.
    sceneObject()->SetLocalAngle(Math::AngleOf(direction) - 90);
}

}  // namespace Tamrion::Plant
