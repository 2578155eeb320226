/*
 * Builds each Wait from a moment of the frame, an optional condition and a token. Timed and
 * counted waits go through Until, so their condition is asked after updates. The physics and
 * end-of-frame waits pass no condition, which Wait::IsOver takes as over.
 */
#include "platform/async/wait.h"

#include "platform/core/time.h"

namespace {

// Sixty frames of a sixtieth of a second are a second, whichever way their sum is rounded.
constexpr double slack = 1e-6;

Wait OnClock(double (*clock)(), float seconds, CancellationToken token) {
    return Until(
        [clock, end = clock() + seconds - slack, frame = Time::frameCount()] {
            return Time::frameCount() > frame && clock() >= end;
        },
        std::move(token));
}

}  // namespace

Wait NextFrame(CancellationToken token) {
    return Frames(1, std::move(token));
}

Wait Frames(int count, CancellationToken token) {
    return Until([end = Time::frameCount() + count] { return Time::frameCount() >= end; },
                 std::move(token));
}

Wait EndOfFrame(CancellationToken token) {
    return {Wait::Moment::EndOfFrame, nullptr, std::move(token)};
}

Wait NextPhysicsStep(CancellationToken token) {
    return {Wait::Moment::AfterPhysicsStep, nullptr, std::move(token)};
}

Wait Seconds(float seconds, CancellationToken token) {
    return OnClock(Time::time, seconds, std::move(token));
}

Wait RealSeconds(float seconds, CancellationToken token) {
    return OnClock(Time::realTime, seconds, std::move(token));
}

Wait Until(std::function<bool()> condition, CancellationToken token) {
    return {Wait::Moment::AfterUpdates, std::move(condition), std::move(token)};
}
