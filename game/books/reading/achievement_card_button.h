#pragma once

#include "platform/core/event.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_listeners.h"

class IndicationHelper;

namespace Tumo::UI::Book {

/// The cards beside the book, which lead to the card table. They sparkle until the child has
/// turned a first card there.
class AchievementCardButton final : public Behaviour, public IPressListener, public IHoverListener {
public:
    Ref<IndicationHelper> touchIndicator;
    Event<> onPressed;

    void Press();
    void Release(bool execute);

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void ScaleTo(float scale);

    bool isDown_ = false;
};

}  // namespace Tumo::UI::Book
