#pragma once

#include "game/locks/test.h"

class HingeJoint;
struct LevelPiece;

/// A rope that a padlock holds. Tracing its vowel lets one end go, or both.
class RopeWithLock final : public Test {
public:
    std::string keyholeVocal;
    bool unlockFirstSegment = false;
    bool unlockLastSegment = true;
    bool makeLockFalloff = true;
    Ref<SceneObject> cageLock;
    Ref<HingeJoint> cageLockHinge;

    bool lockOpen() const { return lockOpen_; }
    void TriggerRopeWithLock();

private:
    void OnStart() override;
    void LockUpdate(bool lockStatus);
    void Open();

    bool lockOpen_ = false;
};

void BuildRopeLock(const LevelPiece& piece);
