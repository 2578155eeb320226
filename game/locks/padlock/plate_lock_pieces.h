#pragma once

#include "platform/scene/behaviour.h"

class BrokenKey;
class PlateLockKey;
class PlateLockKeyhole;

/// The key in a wrong keyhole. Its bow snaps off and falls; then the key is given back, and the
/// keyhole is blanked.
class PlateLockBrokenKey final : public Behaviour {
public:
    Ref<BrokenKey> rightPart;
    Ref<PlateLockKeyhole> padlockKeyhole;
    Ref<PlateLockKey> key;

private:
    void OnStart() override;
};

/// A pupil that watches the key while that is held.
class PlateLockLookat final : public Behaviour {
public:
    float radius = 12;
    Ref<PlateLockKey> key;

private:
    void OnUpdate() override;
};

/// A coin on a canvas that can be knocked off its stack.
class PlateLockCoin final : public Behaviour {
public:
    void RemoveFromStack();
};
