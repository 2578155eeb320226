#pragma once

#include "services/views/spinners/spinner_view.h"

namespace Quillnest::Views::Spinners {

/// Holds a spinner up for a source until the scope ends, however it ends.
class SpinnerHold final {
public:
    SpinnerHold(Ref<SpinnerView> spinner, const void* source)
        : spinner_(std::move(spinner)), source_(source) {
        spinner_->SetVisible(true, source_);
    }
    ~SpinnerHold() {
        if (spinner_) spinner_->SetVisible(false, source_);
    }
    SpinnerHold(const SpinnerHold&) = delete;
    SpinnerHold& operator=(const SpinnerHold&) = delete;

private:
    Ref<SpinnerView> spinner_;
    const void* source_;
};

}  // namespace Quillnest::Views::Spinners
