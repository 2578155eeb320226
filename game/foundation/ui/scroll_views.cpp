/*
 * Filters drags by the pointer id stored when a drag begins, so a second finger cannot pull the
 * content about. Separately, places a scroll view once, at start, by the selected control's index
 * among the content's controls.
 */
#include "game/foundation/ui/scroll_views.h"

#include <algorithm>

#include "platform/ui/controls/control.h"

namespace Tumo::UI {

void ScrollRect_MultiTouch::OnBeginDrag(const PointerEvent& event) {
    fingerIndex_ = event.pointerId;
    ScrollView::OnBeginDrag(event);
}

void ScrollRect_MultiTouch::OnDrag(const PointerEvent& event) {
    if (event.pointerId == fingerIndex_) ScrollView::OnDrag(event);
}

void ScrollRect_MultiTouch::OnEndDrag(const PointerEvent& event) {
    fingerIndex_ = noFinger;
    ScrollView::OnEndDrag(event);
}

}  // namespace Tumo::UI

void AutoScroll::OnStart() {
    const auto view = Get<ScrollView>();
    const auto controls = view->content->sceneObject()->GetAllInChildren<Control>();
    const auto selected = std::ranges::find(controls, Control::selected());
    if (selected == controls.end()) return;
    // With five controls and the third selected, way is 2 / 4 = 0.5; the first control gives
    // position 1 and the last gives 0.
    const float way = Math::InverseLerp(0, controls.size() - 1, selected - controls.begin());
    view->SetNormalizedPosition({0, 1 - way});
}
