#pragma once

#include "platform/scene/behaviour.h"

class Image;

namespace Tamrion::SpinnerLock {

class Key;

/// The spinner lock's keyhole. A key slides in while its tip is within the rectangle, and is
/// judged when it is let go there.
class KeyHole final : public Behaviour {
public:
    /// The picture of a key in the lock.
    Ref<Image> slottedGraphic;
    Ref<SceneObject> speechBubbleAnchor;

    bool ContainsPoint(Vec3 worldPoint) const;
    /// False while it is taken, and for a while after a wrong key.
    bool InsertKey(const Ref<Key>& key);
    void RemoveKey(const Ref<Key>& key);
    /// Counts an attempt with the key that is in it. True if that opens the lock.
    bool LockKey();

private:
    Ref<Key> slottedKey_;
    double blockedUntil_ = 0;
};

}  // namespace Tamrion::SpinnerLock
