#include "services/views/spinners/spinner_view.h"

#include <algorithm>

namespace Quillnest::Views::Spinners {

void SpinnerView::SetVisible(bool visible, const void* source) {
    if (!visible) {
        std::erase(sources_, source);
    } else if (std::ranges::find(sources_, source) == sources_.end()) {
        sources_.push_back(source);
    }
    if (visible || sources_.empty()) SetVisible(visible);
}

void SpinnerView::OnStart() {
    // Work that began before the first frame holds the spinner too.
    sources_.empty() ? View::OnStart() : Initialize(true);
}

}  // namespace Quillnest::Views::Spinners
