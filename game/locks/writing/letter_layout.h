#pragma once

#include "game/locks/writing/controller.h"

class Label;
class UiRect;

// From a text to the path that is traced. Each step sets off the next.
namespace Tamrion::WritingLock {

/// Shows the plate for one letter, its first child, or that for a word, its second. The drawing
/// region takes the size of that plate's last child.
class LockGraphicEnabler final : public WritingLockComponentBase {
public:
    Ref<UiRect> drawingRegion;

private:
    void OnBundleReceived(const Bundle& bundle) override;
};

/// Writes the text into the label on its object.
class LetterTextSetter final : public WritingLockComponentBase {
private:
    void OnBundleReceived(const Bundle& bundle) override { text_ = bundle.text; }
    void OnInitialize() override;

    std::string text_;
};

/// Scales the label on its object until the ink fills its rectangle, and tells the game camera's
/// zoom first.
class LetterScaler final : public WritingLockComponentBase {
private:
    void OnTextSet() override;
};

/// Lays each letter's strokes on its glyph, and announces them as evenly spaced points.
class PathSpawner final : public WritingLockComponentBase {
public:
    static constexpr float pathPointDistance = 0.3f * Constants::unit;

    /// Its position is the path's origin.
    Ref<Label> text;

private:
    void OnBundleReceived(const Bundle& bundle) override { letterInfo_ = bundle.letters; }
    void OnPostScaling(float scaleFactor) override;

    std::vector<WritingLockDataObject::LetterInfo> letterInfo_;
};

}  // namespace Tamrion::WritingLock
