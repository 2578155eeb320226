#pragma once

#include <functional>

#include "platform/async/cancellation.h"

/// Something that a routine or a task can `co_await`; made by the functions below. Where a token
/// is given, its cancellation ends the wait with OperationCancelled.
class [[nodiscard]] Wait {
public:
    /// The points of a frame at which waits end.
    enum class Moment { AfterUpdates, AfterPhysicsStep, EndOfFrame };

    Wait() = default;
    Wait(Moment moment, std::function<bool()> isOver, CancellationToken token = {})
        : moment_(moment), isOver_(std::move(isOver)), token_(std::move(token)) {}

    Moment moment() const { return moment_; }
    const CancellationToken& token() const { return token_; }

    /// Whether there is nothing to wait for in the first place.
    bool IsOverAlready() const { return moment_ == Moment::AfterUpdates && IsOver(); }
    bool IsOver() const { return token_.isCancelled() || !isOver_ || isOver_(); }

private:
    Moment moment_ = Moment::AfterUpdates;
    std::function<bool()> isOver_;
    CancellationToken token_;
};

/// Ends after the next frame's updates.
Wait NextFrame(CancellationToken token = {});
Wait Frames(int count, CancellationToken token = {});
/// Ends after this frame is drawn.
Wait EndOfFrame(CancellationToken token = {});
Wait NextPhysicsStep(CancellationToken token = {});

/// In game time. Like every timed wait it ends in a later frame, also for 0.
Wait Seconds(float seconds, CancellationToken token = {});
Wait RealSeconds(float seconds, CancellationToken token = {});

/// Asks now, and then once a frame.
Wait Until(std::function<bool()> condition, CancellationToken token = {});
