/*
 * Holds a Verozero in a hanging cage and lets it out once. InitiateCage takes the captive in and
 * sets up the reading test, and each update then pins the captive to its place until OpenCage
 * runs, after a solved test or, in the tutorial, a touch. Opening frees the captive, lets go of
 * joints and triggers, counts the release in the profile and tells the listeners. While the cage
 * is suspended it holds a snapshot of its machinery, and a touch starts no test.
 */
#include "game/obstacles/traps/cage.h"

#include "game/foundation/config/globals.h"
#include "game/foundation/event_helper.h"
#include "game/foundation/suspension/suspension_manager.h"
#include "game/level/builder/level_container.h"
#include "game/level/pawn/dragable_pawn.h"
#include "game/level/progress/level_progress_tracker.h"
#include "game/level/verozero/help_monitor.h"
#include "game/level/verozero/verozero.h"
#include "game/level/verozero/verozero_pool.h"
#include "game/obstacles/obstacle_population.h"
#include "game/save/curriculum/curriculum_data.h"
#include "game/save/save_manager.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"

using Tamrion::Helpers::EventHelper;

void Cage::OnCreate() {
    SuspensionManager::Register(this);
}

void Cage::RegisterSelf() {
    if (ObstaclePopulation::instance) ObstaclePopulation::instance->RegisterCage(this);
}

void Cage::InitiateCage(const Ref<Verozero>& unluckyCharacter) {
    if (!unluckyCharacter) return sceneObject()->SetActive(false);
    const auto& settings = Globals::lockSettings();
    settings.randomizeHangingCageTest ? InitTest() : InitTest(settings.hangingCageTestType);

    trappedVerozero_ = unluckyCharacter;
    trappedVerozero_->TrapInCage(this);
    trappedVerozero_->sceneObject()->SetParent(prisonLocation);
    // Otherwise a finger could pick the captive instead of the cage.
    trappedVerozero_->dragablePawn->touchCollider->SetEnabled(false);
    HoldCaptive();
    SetVowel(Random::Pick(trappedVerozero_->GetVowels()));
}

void Cage::OnUpdate() {
    // The captive stays set after its release, so without the first check the open cage would keep
    // pulling it back.
    if (!cageOpen_ && trappedVerozero_) HoldCaptive();
}

void Cage::HoldCaptive() const {
    const auto& pawn = trappedVerozero_->dragablePawn;
    // Puts the feet, not the middle, on the spot: with toes at (0, -0.8) the pawn goes 0.8 above
    // it. The offset is turned along with the swinging cage.
    const Vec2 place(prisonLocation->TransformPoint(-pawn->toes->localPosition()));
    pawn->sceneObject()->SetPosition(Vec3(place, 0));
    // Otherwise the speed gained by falling would build up while it is held, and show when it is
    // let go.
    pawn->SetVelocity({});
}

void Cage::OnTouched() {
    if (!isSuspended()) AttemptToUnlock();
}

void Cage::OnUnlocked() {
    OpenCage();
    AnnounceRescue();
}

void Cage::AnnounceRescue() const {
    if (trappedVerozero_) EventHelper::onVerozeroRescuedFromCage.Raise(trappedVerozero_);
}

void Cage::OpenCage() {
    // The mark is set before anything else happens, so a listener that calls this again gets no
    // second release.
    if (std::exchange(cageOpen_, true)) return;
    // First, so that the captive's own triggers are no longer among the cage's.
    if (trappedVerozero_) FreeCaptive();
    LetGo();
    SaveManager::currentProfile()->curriculum.numberOfVerozerosReleased++;
    // Last, so that listeners find the captive out and the joints already loose.
    onOpened.Raise();
}

void Cage::FreeCaptive() {
    const auto& captive = trappedVerozero_->sceneObject();
    captive->SetParent(LevelContainer::TryFindTransform());
    // The cage may have been at a slant when it opened.
    captive->SetAngle(0);
    trappedVerozero_->FreeFromCage(this);
    VerozeroPool::instance->PickVerozero(trappedVerozero_, false, false);
}

void Cage::LetGo() const {
    const auto& self = sceneObject();
    for (const auto& collider : self->GetAllInChildren<Collider>(Inactive::Include)) {
        if (disableColliders && collider->isTrigger()) collider->SetEnabled(false);
    }
    // Only the part that swings. A hinge elsewhere, such as the one that holds the chain up, stays
    // on.
    for (const auto& hinge : self->child(0)->GetAllInChildren<HingeJoint>(Inactive::Include)) {
        if (disableHinges) hinge->SetEnabled(false);
    }
    for (const auto& joint : self->GetAllInChildren<FixedJoint>(Inactive::Include)) {
        if (disableFixedJoints) joint->SetEnabled(false);
    }
}

void Cage::SetSuspended(bool suspended) {
    // Suspending twice would replace the snapshot with one of machinery that already stands still,
    // and resuming twice would apply one that is not there.
    if (suspended == isSuspended()) return;
    if (suspended) {
        snapshot_.emplace(*sceneObject());
    } else {
        std::exchange(snapshot_, std::nullopt)->Apply();
    }
}

void CageTutorial::OnCreate() {
    Cage::OnCreate();
    // The hint needs the captive, which is not yet set at this point.
    EventHelper::onLevelBuilderFinished.Subscribe(this, &CageTutorial::AddHint);
    // A touch goes straight to OpenCage and past OnUnlocked, which announces the rescue for other
    // cages.
    onOpened.Subscribe(this, [this] {
        AnnounceRescue();
        LevelProgressTracker::CheckLocks();
    });
}

void CageTutorial::AddHint() {
    const auto monitor = sceneObject()->Add<DoraCageMonitor>();
    monitor->dora = trappedVerozero();
    monitor->cage = sceneObject();
}

void CageOpen::OnStart() {
    const auto cage = sceneObject()->GetInParents<Cage>();
    if (!cage) return;
    // LetGo reads these when the cage opens. The halves lose the fixed joints that hold them shut
    // and keep the hinges that they swing on.
    cage->disableColliders = false;
    cage->disableHinges = false;
    cage->disableFixedJoints = true;
}
