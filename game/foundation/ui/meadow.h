#pragma once

#include "platform/ui/widgets/elements.h"

// The scenery behind the screens that belong to no place, such as the introduction.

/// Sky and hills that fill the parent.
void AddMeadow(const UiParent& parent);
/// Tumo with his arms up, rocking on his feet. The place should be 8 wide to 7 high.
Ref<Image> AddWavingTroll(const UiParent& parent, const Place& place,
                          Sprite face = "troll/parts/face-smiling");
/// Rocks a picture about its pivot, so far to each side, for good.
void Sway(const Ref<Image>& image, float degrees, float seconds);
