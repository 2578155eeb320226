/*
 * Keeps a list of who has a modal over the game and runs a command at its edges, before the first
 * source joins and after the last one leaves. Sources are matched by identity and not by call, so
 * one close undoes however many shows the same source made.
 */
#include "family/shell/navigation/ui_compatibility_manager.h"

#include <algorithm>

#include "platform/core/log.h"

namespace {

std::string Describe(const Ref<Object>& source) {
    // Applying typeid to a null pointer's target would throw, hence the check.
    const Object* object = source.Get();
    return object ? NameOf(typeid(*object)) : "(gone)";
}

}  // namespace

Task<> UICompatibilityManager::ShowUIModal(Ref<Object> source, CancellationToken token,
                                           Progress progress) {
    if (std::ranges::find(sources_, source) == sources_.end()) {
        // The source is listed only after the command has finished; if the command throws, the
        // list stays empty.
        if (sources_.empty() && beforeShowUIModalCommand_)
            co_await beforeShowUIModalCommand_->Execute(token, progress);
        sources_.push_back(source);
        Log::Info("<color=#00FF00>Added source: {}</color>", Describe(source));
    }
    Log::Info("<color=#00FFFF>ShowUIModal sources: {}</color>", sources_.size());
}

Task<> UICompatibilityManager::CloseUIModal(Ref<Object> source, CancellationToken token,
                                            Progress progress) {
    if (std::erase(sources_, source) > 0)
        Log::Info("<color=#FF0000>Removed source: {}</color>", Describe(source));
    if (sources_.empty() && afterClosingUIModalCommand_)
        co_await afterClosingUIModalCommand_->Execute(token, progress);
    Log::Info("<color=#FF00FF>CloseUIModal sources: {}</color>", sources_.size());
}
