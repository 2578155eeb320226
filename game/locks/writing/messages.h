#pragma once

#include <string>
#include <vector>

#include "game/locks/writing/writing_lock_data_object.h"

class AudioClip;
struct Touch;

namespace Tamrion::WritingLock {

namespace Constants {
/// The lock's distances are given as in a view of this half height...
inline constexpr float REFERENCE_ORTHOGRAPHIC_SIZE = 5;
/// ...so one of them is this many UI units.
inline constexpr float unit = 360 / REFERENCE_ORTHOGRAPHIC_SIZE;
}  // namespace Constants

using Bundle = WritingLockDataObject::Bundle;

struct PathPoint {
    /// In UI units from the middle of the drawing region.
    Vec2 point{};
    /// Counted over the whole text.
    int stroke = 0;
    int letter = 0;
    bool isDot = false;
};

/// Every stroke of the text, in the order of writing. Each has at least two points.
using Path = std::vector<PathPoint>;

/// What the parts of a writing lock tell each other through its Controller, in about the order in
/// which it happens. A part overrides what concerns it.
class IMessageReceiver {
public:
    virtual void OnBundleReceived(const Bundle&) {}
    virtual void OnInitialize() {}
    virtual void OnTextSet() {}
    /// The game camera's half height over the reference one, so that distances follow its zoom.
    virtual void OnOrthoScaleReceived(float /*factor*/) {}
    virtual void OnPostScaling(float /*scaleFactor*/) {}
    virtual void OnPathSpawned(const Path&) {}
    virtual void OnPostInitialize() {}

    /// Of the finger that came down on the character, until it lifts or its touch is ended.
    virtual void OnTouchStart(const Touch&) {}
    virtual void OnTouchDown(const Touch&) {}
    virtual void OnTouchUp(const Touch&) {}
    virtual void OnWordSpoken(const std::string& /*word*/, const AudioClip&) {}

    virtual void OnPathPointReached(int /*pointIndex*/) {}
    /// A stroke is done, and the next begins at this point.
    virtual void OnFingerLift(const PathPoint&) {}
    /// The finger has left the stroke.
    virtual void OnReset() {}
    virtual void OnComplete() {}

protected:
    ~IMessageReceiver() = default;
};

}  // namespace Tamrion::WritingLock
