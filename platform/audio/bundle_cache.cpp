/*
 * Reports the cache as ready and cleared unless a simulated state is set, whose two flags then
 * decide the answers.
 */
#include "platform/audio/bundle_cache.h"

#include "platform/core/static.h"

namespace {

Static<std::optional<BundleCache::Busy>> simulated;

}  // namespace

bool BundleCache::isReady() {
    return !*simulated || (*simulated)->isReady;
}

bool BundleCache::Clear() {
    return !*simulated || !(*simulated)->refusesClearing;
}

void BundleCache::Simulate(std::optional<Busy> busy) {
    *simulated = busy;
}
