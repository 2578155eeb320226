#include "game/locks/spinner/key_manager.h"

#include <algorithm>

#include "game/foundation/effects/indication_helper.h"
#include "game/locks/spinner/data.h"
#include "game/locks/spinner/key.h"
#include "platform/core/random.h"

namespace Tamrion::SpinnerLock {
namespace {

constexpr int fewestShuffles = 7;
constexpr int mostShuffles = 9;
constexpr float shuffleInterval = 0.25f;

/// As anchors within the area.
std::vector<Vec2> KeyFormation(std::size_t count) {
    if (count == 1) return {{0.5f, 0.5f}};
    if (count == 2) return {{0.5f, 0.3f}, {0.5f, 0.7f}};
    return {{0.5f, 0.15f}, {0.5f, 0.5f}, {0.5f, 0.85f}};
}

}  // namespace

void KeyManager::OnStart() {
    auto words = Data::current().puzzle;
    Random::Shuffle(words);
    const auto places = KeyFormation(words.size());
    for (const std::string& word : words) {
        const auto key = keyTemplate.Instantiate(sceneObject())->Get<Key>();
        key->sceneObject()->name = "Key " + word;
        key->Init(word, places.at(keys_.size()), keyHole);
        key->onSpatOut.Subscribe(this, [this] { StartRoutine(ShuffleKeys()); });
        keys_.push_back(key);
    }
    // Only the very first locks have a lone key. Among several, a hint would give the answer away.
    if (keys_.size() == 1) {
        Data::onKeysAnimationFinished.Subscribe(
            this, [this] { AddUiTapHint(keys_.front()->sceneObject()); });
    }
}

Routine KeyManager::ShuffleKeys() {
    for (const auto& key : keys_) key->BeginShuffle();
    for (int left = Random::Range(fewestShuffles, mostShuffles + 1); left > 0; left--) {
        TweenKeys();
        co_await Seconds(shuffleInterval);
    }
    for (const auto& key : keys_) key->EndShuffle();
}

void KeyManager::TweenKeys() {
    auto free = KeyFormation(keys_.size());
    for (const auto& key : keys_) {
        Random::Shuffle(free);
        // A key keeps its place only if no other is left.
        if (free.back() == key->anchor()) std::swap(free.front(), free.back());
        key->ShuffleTo(free.back());
        free.pop_back();
    }
}

}  // namespace Tamrion::SpinnerLock
