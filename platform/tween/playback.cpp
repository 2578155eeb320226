/*
 * Moves a playback through its delay and loops, and shows each position through a property's
 * setter or a sequence's entries. Step spends the delay, PlayTo decides whether the end is
 * reached, and MoveTo plays the loops through Show; a sequence's Show calls PlayTo on its parts in
 * turn. A callback can interrupt any of this, so code that runs after one must ask Continues
 * before it goes on.
 */
#include "platform/tween/playback.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"

namespace detail {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();
/// Frame times and durations are rounded, which must not cost a tween one more frame.
constexpr double timeTolerance = 1e-6;

/// By value, because a callback may replace itself.
void Call(Tween::Callback callback) {
    if (callback) Guarded(callback);
}

}  // namespace

// When a target is destroyed the playback merely turns inactive. Kill then returns at once, so
// onKill is not called.
bool Playback::isActive() const {
    const auto exists = [](const Ref<Object>& target) { return static_cast<bool>(target); };
    return !killed_ && owner_ && std::ranges::all_of(moreTargets, exists);
}

bool Playback::Matches(const TweenFilter& filter) const {
    const auto matches = [&](const Ref<Object>& target) { return filter.Matches(target, id); };
    return matches(owner_) || std::ranges::any_of(moreTargets, matches);
}

double Playback::totalDuration() const {
    // Tested before the loops, so an endless playback without length ends at once. MoveTo relies
    // on it too: a zero duration counts as the end there and is never divided by.
    if (duration_ <= 0) return 0;
    return loops < 0 ? endless : duration_ * loops;
}

void Playback::Step(double seconds) {
    // With a delay of 0.5, of which 0.4 has passed, a step of 0.3 waits 0.1 and plays the other
    // 0.2.
    const double waiting = std::clamp(delay - waited_, 0.0, seconds);
    waited_ += waiting;
    if (waited_ + timeTolerance >= delay) PlayTo(position_ + seconds - waiting, Callbacks::Run);
}

void Playback::PlayTo(double position, Callbacks callbacks) {
    const bool ends = position + timeTolerance >= totalDuration();
    // Without the second test, a finished playback that stays alive would call onComplete again
    // whenever it is played to its end.
    if (!isActive() || (ends && complete_)) return;
    complete_ = ends;
    if (!MoveTo(ends ? totalDuration() : position, callbacks) || !ends) return;

    const unsigned move = move_;
    if (callbacks == Callbacks::Run) Call(onComplete);
    // A reusable or nested playback outlives its end, so that it can be rewound or played
    // backwards. One that onComplete has moved is left alone as well.
    if (Continues(move) && !reusable && !nested) Kill(callbacks);
}

void Playback::Seek(double position) {
    if (!std::isfinite(position)) return;
    waited_ = delay;
    // Left open even when seeking to the very end, so the next step still completes it and calls
    // onComplete.
    complete_ = false;
    MoveTo(std::clamp(position, 0.0, totalDuration()), Callbacks::Skip);
}

void Playback::Rewind() {
    if (!isActive()) return;
    ++move_;
    waited_ = position_ = 0;
    loopIndex_ = 0;
    // Clearing these lets onStart and onComplete come again, after the delay has been waited out
    // anew.
    started_ = complete_ = false;
    ShowUnplayed();
}

void Playback::Complete(Callbacks callbacks) {
    if (totalDuration() != endless) PlayTo(totalDuration(), callbacks);
}

void Playback::Kill(Callbacks callbacks) {
    if (!isActive()) return;
    // Set before any callback, so a kill from within onKill finds the playback inactive and does
    // not call it twice.
    killed_ = true;
    KillParts();
    if (callbacks == Callbacks::Run) Call(onKill);
}

bool Playback::IsBackwards(int loopIndex) const {
    return loop == Tween::Loop::Yoyo && loopIndex % 2 == 1;
}

bool Playback::MoveTo(double position, Callbacks callbacks) {
    const unsigned move = ++move_;
    const auto notify = [&](const Tween::Callback& callback) {
        if (callbacks == Callbacks::Run && Continues(move)) Call(callback);
        return Continues(move);
    };

    if (!started_ && callbacks == Callbacks::Run) {
        started_ = true;
        if (!notify(onStart)) return false;
    }
    position_ = position;

    const bool atEnd = position >= totalDuration();
    // At the end the index stays on the last loop: three loops of 2 s give loop 2 both at 5 s and
    // at 6 s.
    const int wantedLoop = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(position / duration_);
    // Going back to an earlier loop starts over from loop 0, and the loops before the wanted one
    // are played through again.
    if (wantedLoop < loopIndex_) {
        loopIndex_ = 0;
        WrapAround();
    }
    // Every loop is played to its end, so that a long frame drops none of a sequence's calls.
    while (loopIndex_ < wantedLoop) {
        Show(IsBackwards(loopIndex_) ? 0 : duration_, callbacks);
        if (!Continues(move)) return false;
        ++loopIndex_;
        // A yoyo is not wrapped, since its next loop sets out from where this one stopped.
        if (loop == Tween::Loop::Restart) WrapAround();
        if (!notify(onLoop)) return false;
    }

    // The product is avoided in loop 0, because a sequence with an endless part has an infinite
    // duration, and zero times infinity is not a number.
    const double time =
        atEnd ? duration_ : position - (loopIndex_ > 0 ? loopIndex_ * duration_ : 0);
    Show(IsBackwards(loopIndex_) ? duration_ - time : time, callbacks);
    return notify(onUpdate) && (!atEnd || notify(onLoop));
}

void PropertyPlayback::Show(double time, Callbacks) {
    // Without length it goes straight to where its loops would finish, which is the start after an
    // even number of yoyo loops.
    const bool endsAtStart = loop == Tween::Loop::Yoyo && loops % 2 == 0;
    ShowShare(duration_ > 0 ? static_cast<float>(time / duration_) : endsAtStart ? 0 : 1);
}

void PropertyPlayback::ShowUnplayed() {
    if (endsRead_) ShowShare(0);
}

void PropertyPlayback::ShowShare(float share) {
    static const Easing linear = [](float time) { return time; };
    const Easing& easing = ease ? ease : linear;
    try {
        if (!endsRead_) ReadEnds();
        if (route) return set(route(*start, end, share, easing));
        // The end is set as it is, since interpolating could round just off it.
        const float progress = easing(share);
        set(progress == 1 ? end : Math::LerpUnclamped(*start, end, progress));
    } catch (...) {
        Log::Exception();
        Kill(Callbacks::Skip);  // It would only fail again in every frame.
    }
}

// Runs at the first show and not at creation, so the movement sets out from the value found after
// the delay and any earlier parts. It must run once only, or a relative end would have the start
// added twice.
void PropertyPlayback::ReadEnds() {
    endsRead_ = true;
    if (!start) start = get().channels;
    if (relative) {
        end += *start;
    } else if (shortestTurn) {
        for (int axis = 0; axis < 3; ++axis) {
            // The start is moved instead of the end, which is to be reached exactly.
            const double turn = std::remainder(double{end[axis]} - (*start)[axis], 360);
            (*start)[axis] = static_cast<float>(end[axis] - turn);
        }
    }
}

void SequencePlayback::Insert(double time, std::shared_ptr<Playback> part) {
    part->nested = true;
    // PlayTo knows no delay, so the part's delay goes into its entry time. Delay and length are
    // read here once; a part must be set up before it is inserted.
    const double start = time + part->delay;
    const double length = part->totalDuration();
    Add({.time = start, .part = std::move(part)}, length);
}

void SequencePlayback::Insert(double time, Tween::Callback call) {
    Add({.time = time, .call = std::move(call)}, 0);
}

void SequencePlayback::Add(Entry entry, double length) {
    duration_ = std::max(duration_, entry.time + length);
    // Entries with equal times keep the order in which they were inserted.
    const auto place = std::ranges::upper_bound(entries_, entry.time, {}, &Entry::time);
    entries_.insert(place, std::move(entry));
}

void SequencePlayback::Show(double time, Callbacks callbacks) {
    if (ease && duration_ > 0 && duration_ != endless) {
        // Clamped, so an easing that overshoots cannot leave the loop. It may still run back for a
        // while, which ShowBackwards handles.
        time = duration_ * Math::Clamp01(ease(static_cast<float>(time / duration_)));
    }
    if (time < shown_) {
        ShowBackwards(time);
    } else {
        ShowForwards(time, callbacks);
    }
}

// These walk by index and hold on to the part, because a callback may add to the sequence.

void SequencePlayback::ShowForwards(double time, Callbacks callbacks) {
    const unsigned move = currentMove();
    const auto playPartsTo = [&](double until) {
        for (std::size_t i = 0; i < entries_.size() && Continues(move); ++i) {
            const std::shared_ptr<Playback> part = entries_[i].reached ? entries_[i].part : nullptr;
            // An entry can be reached a tolerance early, which would give a slightly negative
            // time.
            if (part) part->PlayTo(std::max(until - entries_[i].time, 0.0), callbacks);
        }
        return Continues(move);
    };
    const auto next = [&] { return std::ranges::find(entries_, false, &Entry::reached); };

    // However long the frame, each entry finds things as they are at its own time.
    shown_ = time;
    // In a frame from 0 to 1, a call at 0.3 finds a part that began at 0 played to 0.3; only then
    // does that part go on. The search starts anew each time, as the call may have inserted
    // entries.
    while (next() != entries_.end() && next()->time <= time + timeTolerance) {
        if (!playPartsTo(next()->time)) return;
        Entry& entry = *next();
        entry.reached = true;
        if (callbacks == Callbacks::Run) Call(entry.call);
        if (!Continues(move)) return;
    }
    playPartsTo(time);
}

void SequencePlayback::ShowBackwards(double time) {
    const unsigned move = currentMove();
    shown_ = time;
    // Latest first, so where several parts change one value, the earliest has the last word. Calls
    // are not made on the way back, but are due again once passed forwards.
    for (std::size_t i = entries_.size(); i-- > 0 && Continues(move);) {
        Entry& entry = entries_[i];
        if (!entry.reached) continue;
        const std::shared_ptr<Playback> part = entry.part;
        if (time <= entry.time) {
            entry.reached = false;
            if (part) part->Rewind();
        } else if (part) {
            part->PlayTo(time - entry.time, Callbacks::Skip);
        }
    }
}

void SequencePlayback::KillParts() {
    for (const Entry& entry : entries_) {
        if (entry.part) entry.part->Kill(Callbacks::Skip);
    }
}

}  // namespace detail
