#pragma once

#include <memory>
#include <vector>

#include "platform/async/delayed_call.h"
#include "platform/async/routine.h"
#include "platform/core/event.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"

/// A component that acts over time: the base of nearly everything in the game.
///
/// Its hooks run while it is enabled and its object is active, in the order in which behaviours
/// were enabled. One that does not override a per-frame hook costs nothing per frame. Contacts and
/// pointer events reach it through the listener interfaces of physics and UI.
class Behaviour : public Component {
public:
    /// Runs the routine up to its first wait now, and the rest as its waits end. It stops when
    /// the object is deactivated or this behaviour destroyed; disabling the behaviour leaves it be.
    /// On an inactive object it logs an error and does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

    /// Once, before the next step of the frame loop after it was first enabled.
    virtual void OnStart() {}

    /// True when the app goes to the background, false when it returns.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class detail::LifeCycle;

    // Override these as usual. They are private because reaching one of them is what takes a
    // behaviour off that hook's list.

    /// Before each step of the solver.
    virtual void OnPhysicsStep();
    /// Once a frame, from the frame after it was enabled; a loaded scene's from its first frame.
    virtual void OnUpdate();
    /// Once a frame, after all updates, routines and tweens.
    virtual void OnLateUpdate();

    std::vector<RoutineHandle> routines_;
    bool started_ = false;
    std::uint8_t unusedHooks_ = 0;
    std::uint8_t listedHooks_ = 0;
};
