/*
 * Builds a sequence by placing tweens and calls at times on its time line. The appending methods
 * set joinTime to the end reached so far, and Join places its part at that time.
 */
#include <algorithm>

#include "platform/core/error.h"
#include "platform/tween/playback.h"
#include "platform/tween/tween.h"

using detail::SequencePlayback;

namespace {

void Adopt(SequencePlayback& sequence, double time, std::shared_ptr<detail::Playback> part) {
    // A part that is already over has no playback and is passed over.
    if (!part) return;
    if (part->nested || sequence.nested || part.get() == &sequence) {
        throw ArgumentError("A tween joins one sequence, before that joins another");
    }
    sequence.Insert(time, std::move(part));
}

}  // namespace

TweenSequence TweenSequence::Append(const Tween& part) const {
    // The empty interval only moves joinTime: with 2 seconds filled, the part begins at 2, and so
    // does a Join after it.
    return AppendInterval(0).Join(part);
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    return TweenSequence(With<SequencePlayback>([&](SequencePlayback& it) {
        // Taken before the pause is added, so a Join after an interval runs during it.
        it.joinTime = it.duration();
        it.Extend(seconds > 0 ? seconds : 0);
    }));
}

TweenSequence TweenSequence::AppendCallback(Callback callback) const {
    return TweenSequence(With<SequencePlayback>([&](SequencePlayback& it) {
        it.joinTime = it.duration();
        it.Insert(it.duration(), std::move(callback));
    }));
}

TweenSequence TweenSequence::Join(const Tween& part) const {
    if (!isActive()) part.Kill();  // It would play on by itself.
    return TweenSequence(With<SequencePlayback>(
        [&](SequencePlayback& it) { Adopt(it, it.joinTime, part.playback()); }));
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& part) const {
    if (!isActive()) part.Kill();
    // This does not set joinTime.
    return TweenSequence(With<SequencePlayback>(
        [&](SequencePlayback& it) { Adopt(it, std::max(atSeconds, 0.f), part.playback()); }));
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, Callback callback) const {
    return TweenSequence(With<SequencePlayback>(
        [&](SequencePlayback& it) { it.Insert(std::max(atSeconds, 0.f), std::move(callback)); }));
}
