#pragma once

#include "platform/ui/controls/scroll_view.h"

namespace Tumo::UI {

/// A scroll view that follows only the finger that began the drag.
class ScrollRect_MultiTouch final : public ScrollView {
private:
    static constexpr int noFinger = -1;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    int fingerIndex_ = noFinger;
};

}  // namespace Tumo::UI

/// Makes the scroll view of its object begin where its selected control is.
class AutoScroll final : public Behaviour {
public:
    static constexpr bool copyable = true;

private:
    void OnStart() override;
};
