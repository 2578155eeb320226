#pragma once

#include <optional>

#include "game/locks/writing/messages.h"
#include "platform/scene/behaviour.h"

namespace Tamrion::WritingLock {

class Character;

/// The hub of a writing lock. It passes messages to every part below it, and follows the finger
/// that comes down on the character.
class Controller final : public Behaviour {
public:
    Ref<Character> character;

    /// Once. The text, the path and the character are in place when it returns.
    void Initialize(const Bundle& bundle);
    /// The rest of the current touch is ignored.
    void EndTouch() { fingerIndex_.reset(); }

    /// A message sent by a receiver is delivered in full before this one goes on.
    template <class... Parameters, class... Args>
    void SafeBroadcast(void (IMessageReceiver::*message)(Parameters...), const Args&... args) {
        sceneObject()->Broadcast(message, args...);
    }

private:
    void OnTouchStart(const Touch& touch);
    void OnTouchDown(const Touch& touch);
    void OnTouchUp(const Touch& touch);

    std::optional<int> fingerIndex_;
};

/// The base of a writing lock's parts.
class WritingLockComponentBase : public Behaviour, public IMessageReceiver {
protected:
    Ref<Controller> controller() const { return sceneObject()->GetInParents<Controller>(); }
};

}  // namespace Tamrion::WritingLock
