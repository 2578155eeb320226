/*
 * Keeps a list of references for each key, and passes each suspension call to the members of the
 * chosen groups. The calls for all groups first collect the keys and then go the same way as those
 * for named ones.
 */
#include "game/foundation/suspension/suspension_manager.h"

#include <algorithm>
#include <map>

#include "platform/core/static.h"

namespace {

using Group = std::vector<Ref<ISuspendable>>;

Static<std::map<std::string, Group>> groups;

// Finds the group anew each time, because a handler may have changed or cleared the map since the
// last call.
bool IsRegistered(const Ref<ISuspendable>& suspendable, const std::string& key) {
    const auto group = groups->find(key);
    return suspendable && group != groups->end() &&
           std::ranges::find(group->second, suspendable) != group->second.end();
}

// Returns copies in the map's sorted order, so groups that a handler adds do not disturb the pass.
SuspensionManager::Keys KeysExcept(const SuspensionManager::Keys& exceptions) {
    SuspensionManager::Keys keys;
    for (const auto& [key, group] : *groups) {
        if (std::ranges::find(exceptions, key) == exceptions.end()) keys.push_back(key);
    }
    return keys;
}

}  // namespace

void SuspensionManager::Register(Ref<ISuspendable> suspendable, const std::string& key) {
    Group& group = (*groups)[key];
    // Clears out references whose object is gone. The newcomer is not told whether its group is
    // suspended.
    std::erase_if(group, [](const Ref<ISuspendable>& member) { return !member; });
    group.push_back(std::move(suspendable));
}

void SuspensionManager::Unregister(const Ref<ISuspendable>& suspendable, const std::string& key) {
    const auto group = groups->find(key);
    if (group == groups->end()) return;
    const auto member = std::ranges::find(group->second, suspendable);
    // Removes one entry, so an object that registered twice stays listed once.
    if (member != group->second.end()) group->second.erase(member);
}

void SuspensionManager::SetSuspended(const Keys& keys, bool suspended) {
    for (const std::string& key : keys) {
        const auto group = groups->find(key);
        if (group == groups->end()) continue;
        // Goes through a copy, since a handler may change the group. The check skips members that
        // have left meanwhile, and newcomers wait for the next call.
        for (const Ref<ISuspendable>& member : Group(group->second)) {
            if (IsRegistered(member, key)) member->SetSuspended(suspended);
        }
    }
}

void SuspensionManager::SuspendAllExcept(const Keys& exceptions) {
    SetSuspended(KeysExcept(exceptions), true);
}

void SuspensionManager::UnsuspendAllExcept(const Keys& exceptions) {
    SetSuspended(KeysExcept(exceptions), false);
}

void SuspensionManager::Reset() {
    groups->clear();
}
