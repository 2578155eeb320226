#pragma once

#include "platform/ui/widgets/widgets.h"

/// Makes a root object with the plain backdrop of the framework's own scenes. Its canvas is laid
/// out for portrait and for landscape.
Ref<Canvas> CreateFamilyPage(std::string name);

/// Zevrin's sign.
Ref<Image> AddFamilyEmblem(const UiParent& parent, const Place& place);
