#pragma once

#include <string>

#include "platform/ui/widgets/widgets.h"

namespace Zevrin::Family::UserDialogSystem {

/// Over the spinners and the game's curtain.
inline constexpr int dialogSortingOrder = 3000;

/// Makes the object a canvas for dialogs, in portrait and in landscape.
void BuildDialogCanvas(Ref<SceneObject> root);

/// The look that the framework's dialogs share: a sheet of paper on a dimmed backdrop, fading in
/// and out as one. A dialog's template begins with it, and adds its UserDialog to the root.
struct DialogFrame {
    /// Fits a screen that stands upright.
    static constexpr float width = 660;

    explicit DialogFrame(const Ref<SceneObject>& root);

    // These add to the panel, from the top down.
    Ref<Label> AddHeading() const;
    Ref<Label> AddText(std::string name) const;
    /// On the panel's top right corner.
    Ref<Button> AddCloseButton() const;

    Ref<Button> overlayButton;
    Ref<ColumnLayout> panel;
};

}  // namespace Zevrin::Family::UserDialogSystem
