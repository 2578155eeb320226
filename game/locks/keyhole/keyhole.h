#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/behaviour.h"

class LockMouth;
struct Touch;

/// One vowel of a LockScreen. Its dots appear one by one as the finger comes to them, and after the
/// last the lock opens and drops away.
class Keyhole final : public Behaviour {
public:
    std::string vowel;
    Color fillColor;
    /// In the order of writing.
    std::vector<Ref<SceneObject>> lockCheckpoints;
    /// The glow on the dot that is next.
    Ref<SceneObject> magicEffect;
    /// A faint picture of the letter, until the first dot is touched.
    Ref<SceneObject> previewOverlay;
    Ref<SceneObject> lockBow;
    Ref<LockMouth> lockMouth;

    bool CheckIfAllCheckpointsTouched() const { return targetDotIndex_ == lockCheckpoints.size(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnFingerOver(const Touch& touch);
    void CheckpointTouched();
    void ShowNextCheckpoint();
    Routine OpenAnimation();

    std::size_t targetDotIndex_ = 0;
    bool hasSpoken_ = false;
};

/// Makes a UI object a keyhole, switched off, whose dots follow the writing lock's strokes.
Ref<Keyhole> BuildKeyhole(const Ref<SceneObject>& root, const std::string& vowel);
