#include "platform/storage/file_faults.h"

#include "platform/core/static.h"

namespace {

struct Plan {
    std::function<FileFault(const FileOperation&)> rule;
    bool struck = false;
};

Static<Plan> plan;

}  // namespace

void FileFaults::Set(std::function<FileFault(const FileOperation&)> rule) {
    *plan = {std::move(rule)};
}

void FileFaults::SetAt(int n, FileFault fault) {
    Set([n, fault](const FileOperation&) mutable { return --n == 0 ? fault : FileFault::None; });
}

void FileFaults::Clear() {
    plan->rule = nullptr;
}

bool FileFaults::hasStruck() {
    return plan->struck;
}

bool FileFaults::isPlanned() {
    return plan.exists() && plan->rule;
}

FileFault FileFaults::For(const FileOperation& operation) {
    // Outside tests there is no plan and none is made, so any thread may work on files.
    if (!plan.exists() || !plan->rule) return FileFault::None;
    const FileFault fault = plan->rule(operation);
    plan->struck |= fault != FileFault::None;
    return fault;
}
