#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

class Label;
class Slider;
class UiRect;

namespace Tumo::Debugging {

/// The mark of a chapter or a house on the bar, which shows whether that is reached.
class ProgressPointer final : public Behaviour {
public:
    Sprite open;
    Sprite close;
    /// How many it takes.
    int stars = 0;

    void SetOpen(bool isOpen) const;
};

/// A slider over all the book's stars. It previews what a number of them opens, and jumps there.
class SetProgressBar final : public Behaviour {
public:
    Ref<Slider> slider;
    /// Holds the markers, and is as wide as the way of the slider's handle.
    Ref<UiRect> rect;
    std::vector<Ref<ProgressPointer>> chapterPointers;
    /// In the order of HouseData::owners.
    std::vector<Ref<ProgressPointer>> housePointers;
    Ref<Label> starLabel;
    Ref<Label> goldLabel;

    void Preview() const;
    /// Asks first.
    void Confirm();

private:
    void OnEnable() override { Reset(); }
    void Reset();
    void Put(ProgressPointer& pointer, int stars) const;
    int chosenStars() const;

    int maxStars_ = 0;
};

}  // namespace Tumo::Debugging
