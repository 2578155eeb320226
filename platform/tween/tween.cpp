/*
 * Implements the handle that callers hold and the list that keeps playbacks alive. A handle only
 * refers weakly to its playback, and its setters go through With, so they do nothing once that has
 * ended. UpdateAll steps the listed playbacks and then drops those that are inactive or have
 * become parts of a sequence, which drives them from then on.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/curve.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/tween/playback.h"

using detail::Playback;
using detail::PropertyPlayback;
using detail::SequencePlayback;

namespace {

using Playbacks = std::vector<std::shared_ptr<Playback>>;

/// In the order in which they were made. A sequence owns its parts itself.
Static<Playbacks> playbacks;

bool RunsByItself(const Playback& playback) {
    return playback.isActive() && !playback.nested;
}

bool IsPlaying(const Playback& playback) {
    return playback.isActive() && !playback.paused && !playback.isComplete();
}

/// Visits a snapshot, so tweens that callbacks make meanwhile are left alone.
void ForEach(const TweenFilter& which, const std::function<void(Playback&)>& visit) {
    if (!playbacks.exists()) return;
    Playbacks matches;
    for (const auto& playback : *playbacks) {
        if (playback->Matches(which)) matches.push_back(playback);
    }
    for (const auto& playback : matches) {
        // Asked again at each visit, because an earlier one may have killed this playback or put
        // it into a sequence.
        if (RunsByItself(*playback)) visit(*playback);
    }
}

}  // namespace

Tween::Tween(const std::shared_ptr<Playback>& playback) : playback_(playback) {
    // Without this entry the playback would die as soon as its maker let go of it.
    playbacks->push_back(playback);
}

std::shared_ptr<Playback> Tween::playback() const {
    auto playback = playback_.lock();
    // A killed playback may stay in the list until the next update, but already counts as gone
    // here. The shared pointer that is returned keeps it alive while the caller works on it.
    return playback && playback->isActive() ? playback : nullptr;
}

Tween Tween::OfProperty(Ref<Object> owner, std::function<TweenValue()> get,
                        std::function<void(TweenValue)> set, TweenValue end, float seconds) {
    // Negative and NaN lengths both fail the comparison and become 0.
    const auto property =
        std::make_shared<PropertyPlayback>(std::move(owner), seconds > 0 ? seconds : 0);
    property->get = std::move(get);
    property->set = std::move(set);
    property->end = end.channels;
    return Tween(property).SetEase(Ease::OutQuad);
}

TweenSequence Tween::Sequence(Ref<Object> owner) {
    return TweenSequence(Tween(std::make_shared<SequencePlayback>(std::move(owner))));
}

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
    return With([&](Playback& it) {
        it.ease = [=](float time) { return Eased(ease, time, overshoot, period); };
    });
}

Tween Tween::SetEase(const Curve& curve) const {
    return With(
        [&](Playback& it) { it.ease = [curve](float time) { return curve.Evaluate(time); }; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](Playback& it) { it.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](Playback& it) {
        // No loops at all would leave nothing to play, so 0 means 1. A negative count is endless.
        it.loops = count == 0 ? 1 : count;
        it.loop = loop;
    });
}

Tween Tween::From(TweenValue start) const {
    return With<PropertyPlayback>([&](PropertyPlayback& it) {
        it.start = start.channels;
        // Written at once and not after the delay, so the object already waits at its start. A
        // relative end is later added to this value.
        it.set(start);
    });
}

Tween Tween::SetRelative() const {
    return With<PropertyPlayback>([](PropertyPlayback& it) { it.relative = true; });
}

Tween Tween::SetId(std::string id) const {
    return With([&](Playback& it) { it.id = std::move(id); });
}

Tween Tween::SetTarget(Ref<Object> target) const {
    return With([&](Playback& it) { it.moreTargets.push_back(std::move(target)); });
}

Tween Tween::SetRealTime() const {
    return With([](Playback& it) { it.realTime = true; });
}

Tween Tween::SetReusable() const {
    return With([](Playback& it) { it.reusable = true; });
}

Tween Tween::OnStart(Callback callback) const {
    return With([&](Playback& it) { it.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Callback callback) const {
    return With([&](Playback& it) { it.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback callback) const {
    return With([&](Playback& it) { it.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return With([&](Playback& it) { it.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
    return With([&](Playback& it) { it.onKill = std::move(callback); });
}

Tween Tween::Play() const {
    return With([](Playback& it) { it.paused = false; });
}

Tween Tween::Pause() const {
    // A part cannot be paused by itself, since its sequence plays it without looking at this flag.
    return With([](Playback& it) { it.paused = !it.nested; });
}

Tween Tween::SetTimeScale(float scale) const {
    // UpdateAll applies the scale, and it does not visit the parts of a sequence. At 0 the tween
    // stands still but still counts as playing.
    return With([&](Playback& it) { it.timeScale = scale > 0 ? scale : 0; });
}

Tween Tween::Seek(float seconds) const {
    return With([&](Playback& it) {
        if (!it.nested) it.Seek(seconds);
    });
}

void Tween::Rewind() const {
    // Pausing comes first, so the tween stays at its start until Play is called.
    Pause().With([](Playback& it) {
        if (!it.nested) it.Rewind();
    });
}

void Tween::Restart() const {
    const Tween self = *this;  // A setter may overwrite the handle that this is called on.
    // If a setter or callback kills the tween during the rewind, Play finds no playback and does
    // nothing.
    self.Rewind();
    self.Play();
}

void Tween::Complete(Callbacks callbacks) const {
    With([&](Playback& it) {
        if (!it.nested) it.Complete(callbacks);
    });
}

void Tween::Kill() const {
    With([](Playback& it) { it.Kill(Callbacks::Run); });
}

bool Tween::isActive() const {
    return playback() != nullptr;
}

bool Tween::isPlaying() const {
    const auto it = playback();
    return it && IsPlaying(*it);
}

bool Tween::isPaused() const {
    const auto it = playback();
    return it && it->paused;
}

float Tween::duration() const {
    const auto it = playback();
    // The length of one loop, while elapsed counts on through all of them. Both are 0 once the
    // tween has ended.
    return it ? static_cast<float>(it->duration()) : 0;
}

float Tween::elapsed() const {
    const auto it = playback();
    return it ? static_cast<float>(it->position()) : 0;
}

float Tween::progress() const {
    const auto it = playback();
    if (!it || it->isComplete()) return 1;
    if (it->duration() <= 0) return 0;
    // Three loops of 2 s are at 0.5 after 3 s. An endless tween reports its current loop instead:
    // after 5 s of 2 s loops, 2.5 becomes 0.5.
    const double share = it->position() / (it->loops < 0 ? it->duration() : it->totalDuration());
    return static_cast<float>(it->loops < 0 ? share - std::floor(share) : share);
}

// Also ends when the tween is killed or a target is destroyed, but a paused one keeps it waiting.
// The captured handle does not keep the playback alive.
Wait Tween::Ended(CancellationToken token) const {
    return Until(
        [self = *this] {
            const auto it = self.playback();
            return !it || it->isComplete();
        },
        std::move(token));
}

void Tween::KillAll(const TweenFilter& which) {
    ForEach(which, [](Playback& it) { it.Kill(Callbacks::Run); });
}

void Tween::CompleteAll(const TweenFilter& which, Callbacks callbacks) {
    ForEach(which, [&](Playback& it) { it.Complete(callbacks); });
}

void Tween::PauseAll(const TweenFilter& which) {
    ForEach(which, [](Playback& it) { it.paused = true; });
}

void Tween::PlayAll(const TweenFilter& which) {
    ForEach(which, [](Playback& it) { it.paused = false; });
}

bool Tween::IsAnyPlaying(const TweenFilter& which) {
    bool any = false;
    // A tween that is still waiting out its delay counts as playing.
    ForEach(which, [&](Playback& it) { any = any || IsPlaying(it); });
    return any;
}

void Tween::UpdateAll() {
    ForEach(TweenFilter::Every(), [](Playback& it) {
        // An earlier visit in the same frame may have paused or completed this one.
        if (!IsPlaying(it)) return;
        it.Step(it.timeScale * (it.realTime ? Time::unscaledDeltaTime() : Time::deltaTime()));
    });

    // What the ended ones have captured is let go only once the list is sound again.
    const Playbacks before = std::exchange(*playbacks, {});
    // The order of creation is kept. A finished reusable tween stays in the list until it is
    // killed or loses a target.
    std::ranges::copy_if(before, std::back_inserter(*playbacks),
                         [](const auto& playback) { return RunsByItself(*playback); });
}
