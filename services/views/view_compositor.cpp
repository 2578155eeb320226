#include "services/views/view_compositor.h"

namespace orvo::ViewSystem {
namespace {

void Apply(ViewCompositor::ViewComposite& entry, bool showing, bool target) {
    if (entry.mode == ViewCompositor::ViewComposite::Mode::ForceState) {
        entry.view->SetVisible(target);
    } else if (showing) {
        entry.refresh = true;
        entry.remembered = entry.view->visible();
        entry.view->SetVisible(target);
    } else if (std::exchange(entry.refresh, false)) {
        entry.view->SetVisible(entry.remembered);
    }
}

}  // namespace

Routine ViewCompositor::SetVisibleAnimation(bool visible) {
    if (initialized_) {
        for (ViewComposite& entry : includes) Apply(entry, visible, visible);
        for (ViewComposite& entry : excludes) Apply(entry, visible, !visible);
    }
    co_await NextFrame();
}

}  // namespace orvo::ViewSystem
