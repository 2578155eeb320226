#include "tests/bench/entering.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/flow/missions/mission_button.h"
#include "game/foundation/scenes/transition_manager.h"
#include "platform/core/time.h"
#include "platform/scene/scenes.h"
#include "platform/text/glyph_atlas.h"
#include "platform/ui/controls/button.h"
#include "tests/bench/measuring.h"
#include "tests/harness/harness.h"

namespace {

bool IsCurtainOpen() {
    return TransitionManager::instance && !TransitionManager::instance->IsActive();
}

}  // namespace

Entering::Entering(Harness& harness, const Ref<MissionButton>& pipe, const std::string& level) {
    harness.beforeFrame.Subscribe(this, [this, level] {
        wallStart_ = MillisecondsOn(CLOCK_MONOTONIC);
        threadStart_ = MillisecondsOn(threadClock);
        glyphsBefore_ = GlyphAtlas::shared().renderedInFrames();
        if (Scenes::active()->name != level && !IsCurtainOpen()) phase_ = "curtain";
    });
    harness.afterFrame.Subscribe(this, [this] {
        frames_.push_back(
            {.seconds = (wallStart_ - tapped_) / 1000,
             .milliseconds = MillisecondsOn(CLOCK_MONOTONIC) - wallStart_,
             .threadMilliseconds = MillisecondsOn(threadClock) - threadStart_,
             .phase = phase_,
             .glyphsRendered = GlyphAtlas::shared().renderedInFrames() - glyphsBefore_});
    });

    tapped_ = MillisecondsOn(CLOCK_MONOTONIC);
    harness.Tap(pipe->button);
    const auto isPlaying = [&] { return Scenes::active()->name == level && IsCurtainOpen(); };
    if (!harness.RunUntil(isPlaying)) throw Error("The curtain never opened on " + level);
    openedAfter_ = (MillisecondsOn(CLOCK_MONOTONIC) - tapped_) / 1000;
    phase_ = "play";
    const double opened = Time::realTime();
    std::ignore =
        harness.RunUntil([&] { return Time::realTime() - opened >= playSeconds; }, 2 * playSeconds);
    harness.beforeFrame.Unsubscribe(this);
    harness.afterFrame.Unsubscribe(this);
}

const Entering::Frame& Entering::Longest() const {
    if (frames_.empty()) throw InvalidOperationError("No frame was run");
    return *std::ranges::max_element(frames_, {}, &Frame::milliseconds);
}

double Entering::LongestOfThread() const {
    if (frames_.empty()) throw InvalidOperationError("No frame was run");
    return std::ranges::max_element(frames_, {}, &Frame::threadMilliseconds)->threadMilliseconds;
}

std::string Entering::Log() const {
    std::string log = fmt::format("{:>7} {:>7} {:>7}  {:<7} {}\n", "s", "wall ms", "main ms",
                                  "phase", "glyphs rendered by the frame");
    const Frame* longest = &Longest();
    for (const Frame& frame : frames_) {
        log += fmt::format("{:7.3f} {:7.1f} {:7.1f}  {:<7} {}{}\n", frame.seconds,
                           frame.milliseconds, frame.threadMilliseconds, frame.phase,
                           frame.glyphsRendered > 0 ? fmt::format("{}", frame.glyphsRendered) : "",
                           &frame == longest ? "  <- the longest" : "");
    }
    // The clock that a profiler can be told to stamp its samples with.
    return log + fmt::format(
                     "The curtain was open {:.2f} s after the tap, which came at {:.6f} s "
                     "of the monotonic clock.\n",
                     openedAfter_, tapped_ / 1000);
}
