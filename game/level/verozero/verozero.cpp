#include "game/level/verozero/verozero.h"

#include "platform/core/random.h"

Ref<AudioClip> Verozero::PlayJingle() const {
    if (shortJingles.empty()) return {};
    return shortJingles[Random::Index(std::min<std::size_t>(shortJingles.size(), 2))];
}
