#pragma once

#include <vector>

#include "services/views/view.h"

namespace Quillnest::Views::Spinners {

/// A busy indicator that many can raise at once. It stays while any of them holds it.
class SpinnerView final : public orvo::ViewSystem::View {
public:
    using View::SetVisible;
    /// A source is any address, usually the caller's `this`. It counts once, however often it asks.
    void SetVisible(bool visible, const void* source);

    const std::vector<const void*>& sources() const { return sources_; }

private:
    void OnStart() override;

    std::vector<const void*> sources_;
};

}  // namespace Quillnest::Views::Spinners
