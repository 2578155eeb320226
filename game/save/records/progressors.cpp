/*
 * Stores the progress that achievements watch and picks the progressor that belongs to an actor.
 * Set changes the value first and raises onChanged after it, so that listeners find the new state.
 */
#include "game/save/records/progressors.h"

#include <algorithm>

#include "platform/core/tally.h"
#include "platform/storage/json.h"

namespace Tamrion::Achievements::Progression {

template <class T>
void AchievementProgressor<T>::Describe(JsonFields& f) {
    if constexpr (std::same_as<T, int>) {
        // A count, which is never below 0.
        Tally progress = progress_;
        // The same call reads or writes, so the count must be in the local before it and be copied
        // back after it.
        f("progress", progress);
        progress_ = progress;
    } else {
        f("progress", progress_);
    }
}

int LetterProgressor::Get() const {
    // An entry with a count of 0 does not count as collected: {a: 1, b: 0} gives 1.
    return std::ranges::count_if(letters_, [](const auto& entry) { return entry.second > 0; });
}

int LetterProgressor::Set(int letter) {
    // A letter that already has an entry changes nothing and raises no event.
    if (const int* count = letters_.Find(char32_t(letter))) return *count;
    letters_.Set(letter, 1);
    onChanged.Raise(letter);
    return Get();
}

bool LetterProgressor::IsLetterCollected(char32_t letter) const {
    const int* count = letters_.Find(letter);
    return count && *count > 0;
}

void LetterProgressor::Describe(JsonFields& f) {
    f("letters", letters_);
}

template <class T>
T& VerozeroProgressor<T>::Get(ActorIndex actor) {
    switch (actor) {
        case ActorIndex::dora: return dora;
        case ActorIndex::zade: return zade;
        case ActorIndex::vuro: return vuro;
        case ActorIndex::zivu: return zivu;
        case ActorIndex::zedor: return zedor;
        case ActorIndex::zevo: return zevo;
        // These three share one progressor, so progress by one is progress for all three.
        case ActorIndex::zuru:
        case ActorIndex::dizo:
        case ActorIndex::zavo: return zavoZuruDizo;
        default: return any;
    }
}

template <class T>
void VerozeroProgressor<T>::Describe(JsonFields& f) {
    f("zavoZuruDizo", zavoZuruDizo);
    f("vuro", vuro);
    f("zivu", zivu);
    f("zade", zade);
    f("dora", dora);
    f("zedor", zedor);
    f("zevo", zevo);
    f("any", any);
}

// The template bodies above are visible only in this file, so a progressor of another type needs
// its own line here to link.
template class AchievementProgressor<bool>;
template class AchievementProgressor<int>;
template struct VerozeroProgressor<BoolProgressor>;

}  // namespace Tamrion::Achievements::Progression
