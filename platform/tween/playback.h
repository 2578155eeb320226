#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tween/tween.h"

namespace detail {

/// What a Tween is a handle to: a position in time, with its delay, loops and callbacks.
///
/// Any callback may kill or move the playback that called it. Each such change counts as a new
/// move, and the move that was under way gives up when it sees that. Callers hold a share in it.
class Playback {
public:
    using Easing = std::function<float(float)>;
    using Callbacks = Tween::Callbacks;

    Playback(Ref<Object> owner, double duration) : duration_(duration), owner_(std::move(owner)) {}
    virtual ~Playback() = default;

    std::vector<Ref<Object>> moreTargets;
    std::string id;
    Easing ease;  ///< Empty for linear.
    double delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    float timeScale = 1;
    bool realTime = false;
    bool reusable = false;
    bool paused = false;
    bool nested = false;
    Tween::Callback onStart, onUpdate, onLoop, onComplete, onKill;

    bool isActive() const;
    bool isComplete() const { return complete_; }
    bool Matches(const TweenFilter& filter) const;

    double duration() const { return duration_; }
    /// Of all loops; infinite if it is endless.
    double totalDuration() const;
    double position() const { return position_; }

    /// Lets time pass, the delay first.
    void Step(double seconds);
    /// Moves in either direction, and completes on reaching the end.
    void PlayTo(double position, Callbacks callbacks);
    void Seek(double position);
    void Rewind();
    void Complete(Callbacks callbacks);
    void Kill(Callbacks callbacks);

protected:
    /// Shows a time within one loop.
    virtual void Show(double time, Callbacks callbacks) = 0;
    /// Shows the state before the start, if it has started.
    virtual void ShowUnplayed() = 0;
    /// Prepares for another loop from the start.
    virtual void WrapAround() {}
    virtual void KillParts() {}

    unsigned currentMove() const { return move_; }
    bool Continues(unsigned move) const { return move == move_ && isActive(); }

    double duration_;

private:
    /// False if it was interrupted.
    bool MoveTo(double position, Callbacks callbacks);
    bool IsBackwards(int loopIndex) const;

    Ref<Object> owner_;
    double waited_ = 0;
    double position_ = 0;
    int loopIndex_ = 0;
    unsigned move_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
};

/// Changes one value through its getter and setter.
class PropertyPlayback final : public Playback {
public:
    using Playback::Playback;

    std::function<TweenValue()> get;
    std::function<void(TweenValue)> set;
    std::optional<Vec4> start;
    Vec4 end{};
    bool relative = false;
    bool shortestTurn = false;
    /// The value at a share of the time, if the way is not straight. It applies the ease itself.
    std::function<Vec4(Vec4 start, Vec4 end, float time, const Easing& ease)> route;

private:
    void Show(double time, Callbacks callbacks) override;
    void ShowUnplayed() override;
    void ShowShare(float share);
    void ReadEnds();

    bool endsRead_ = false;
};

/// Plays other playbacks, and makes calls, at their times.
class SequencePlayback final : public Playback {
public:
    explicit SequencePlayback(Ref<Object> owner) : Playback(std::move(owner), 0) {}

    /// Where the latest appended part begins.
    double joinTime = 0;

    void Insert(double time, std::shared_ptr<Playback> part);
    void Insert(double time, Tween::Callback call);
    void Extend(double seconds) { duration_ += seconds; }

private:
    struct Entry {
        double time = 0;
        std::shared_ptr<Playback> part;
        Tween::Callback call;
        bool reached = false;
    };

    void Add(Entry entry, double length);
    void Show(double time, Callbacks callbacks) override;
    void ShowForwards(double time, Callbacks callbacks);
    void ShowBackwards(double time);
    void ShowUnplayed() override { ShowBackwards(-1); }
    void WrapAround() override { ShowUnplayed(); }
    void KillParts() override;

    std::vector<Entry> entries_;  // By time.
    double shown_ = -1;
};

}  // namespace detail

template <class Kind, class Change>
Tween Tween::With(Change change) const {
    const Tween self = *this;  // A callback may overwrite or destroy the handle.
    if (const auto kind = std::dynamic_pointer_cast<Kind>(playback())) change(*kind);
    return self;
}
