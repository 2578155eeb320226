#pragma once

#include "game/foundation/objects/groupable_element.h"
#include "game/locks/test.h"

class Body;
struct CameraLimits;
struct Touch;

/// The base of the obstacles that a lock puzzle opens: traps, cages and letter traps. A touch on
/// any part of one brings its puzzle up.
class TrapBase : public Test, public GroupableElement {
public:
    Event<> onOpened;

    virtual bool IsSolved() const = 0;
    void AttemptToUnlock();

    void NotifyGrouped() override { isGrouped_ = true; }

protected:
    /// An override calls these too.
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A finger has come down on it while it is shut.
    virtual void OnTouched() = 0;
    /// Its puzzle is solved, and the game runs again.
    virtual void OnUnlocked() = 0;

    void InitTrapTest();
    /// Turns it back softly from the top and the sides.
    static void ConfineToLevelBoundary(Body& body, const CameraLimits& boundaries, Vec2 inset);

private:
    void On_TouchStart(const Touch& touch);
    void LockUpdate(const ITestResult& result);

    bool isGrouped_ = false;
};
