#include "services/views/spinners/spinner.h"

#include "platform/core/time.h"
#include "platform/ui/ui_rect.h"

namespace Quillnest::Views::Spinners {

void Spinner::OnCreate() {
    for (const auto& item : items) slots_.push_back({item->anchorMin(), item->anchorMax()});
}

Routine Spinner::Play() {
    if (slots_.empty()) co_return;
    do {
        iteration_ = (iteration_ + 1) % slots_.size();
        for (std::size_t i = 0; i < slots_.size(); i++)
            StartRoutine(Move(items[i], slots_[(iteration_ + i) % slots_.size()]));
        co_await Seconds(duration + pause);
    } while (loop);
}

Routine Spinner::Move(Ref<UiRect> item, Slot target) {
    const Slot origin{item->anchorMin(), item->anchorMax()};
    for (float elapsed = 0, progress = 0; progress < 1;) {
        elapsed += Time::deltaTime();
        progress = duration > 0 ? Math::Clamp01(elapsed / duration) : 1;
        const float eased = Math::Clamp01(ease.Evaluate(progress));
        item->SetAnchors(glm::mix(origin.anchorMin, target.anchorMin, eased),
                         glm::mix(origin.anchorMax, target.anchorMax, eased));
        co_await NextFrame();
    }
}

}  // namespace Quillnest::Views::Spinners
