#include "platform/core/static.h"

#include <vector>

namespace {

struct InUse {
    void* state;
    void (*reset)(void*);
};

// Never destroyed, so that it can be used from any other destructor at exit.
std::vector<InUse>& inUse() {
    static auto* list = new std::vector<InUse>;
    return *list;
}

}  // namespace

void detail::ResetAtAppEnd(void* state, void (*reset)(void*)) {
    inUse().push_back({state, reset});
}

void detail::ResetStatics() {
    // A destructor may bring another Static back into use, which then takes its turn.
    while (!inUse().empty()) {
        const InUse latest = inUse().back();
        inUse().pop_back();
        latest.reset(latest.state);
    }
}
