/*
 * Starts and stops a behaviour's routines and supplies the default per-frame hooks. Handles of
 * started routines are kept in routines_, so that they can be stopped together, while the
 * scheduler carries on one that outlasts its first step. A default hook just marks itself in
 * unusedHooks_, by which LifeCycle takes the behaviour off that hook's list.
 */
#include "platform/scene/behaviour.h"

#include "platform/async/running_routine.h"
#include "platform/core/log.h"
#include "platform/scene/life_cycle.h"

using detail::LifeCycle;

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!isAlive()) throw DeadRefError("A destroyed behaviour cannot start a routine");
    if (!sceneObject()->activeInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object \"{}\"", sceneObject()->path());
        return {};
    }

    const auto running = std::make_shared<detail::RunningRoutine>(std::move(routine));
    const RoutineHandle handle(running);
    // Listed before its first step, which may already stop it.
    std::erase_if(routines_, [](const RoutineHandle& other) { return !other.isRunning(); });
    routines_.push_back(handle);
    running->Step();
    if (!running->over) detail::Scheduler::Add(detail::Scheduler::Kind::Routine, running);
    return handle;
}

void Behaviour::StopAllRoutines() {
    // The member is emptied first, so a routine started while these stop goes into the new list
    // and does not disturb the loop.
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Behaviour::OnPhysicsStep() {
    unusedHooks_ |= LifeCycle::PhysicsStep;
}
void Behaviour::OnUpdate() {
    unusedHooks_ |= LifeCycle::Update;
}
void Behaviour::OnLateUpdate() {
    unusedHooks_ |= LifeCycle::LateUpdate;
}
