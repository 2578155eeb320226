#pragma once

#include <vector>

#include "services/views/view.h"

namespace orvo::ViewSystem {

/// Shows and hides other views along with the one on its object.
class ViewCompositor final : public ViewHandler {
public:
    struct ViewComposite {
        enum class Mode {
            RespectState,  ///< On hiding, it gets back the state it had before the showing.
            ForceState,
        };

        Ref<View> view;
        Mode mode = Mode::RespectState;
        /// Whether `remembered` is waiting to be given back.
        bool refresh = false;
        bool remembered = false;
    };

    /// These follow the view, and those do the opposite.
    std::vector<ViewComposite> includes;
    std::vector<ViewComposite> excludes;

    Routine SetVisibleAnimation(bool visible) override;

private:
    void OnStart() override { initialized_ = true; }

    bool initialized_ = false;
};

}  // namespace orvo::ViewSystem
