#pragma once

#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

namespace Tamrion::SpinnerLock {

class Key;
class KeyHole;

/// The keys' area. It deals the puzzle's words to keys, and shuffles those after a wrong one, so
/// that the child must listen again.
class KeyManager final : public Behaviour {
public:
    Template keyTemplate;
    Ref<KeyHole> keyHole;

    const std::vector<Ref<Key>>& keys() const { return keys_; }

private:
    void OnStart() override;
    Routine ShuffleKeys();
    void TweenKeys();

    std::vector<Ref<Key>> keys_;
};

}  // namespace Tamrion::SpinnerLock
