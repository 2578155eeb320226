/*
 * Keeps one set of clocks, which BeginFrame moves on and the getters read. BeginFrame adds the
 * frame's game time to the clock and also to a backlog, which NextStep then takes off in fixed
 * steps until it returns false. That last call matters, as it turns deltaTime back from the step's
 * length to the frame's.
 */
#include "platform/core/time.h"

#include <algorithm>

#include "platform/core/static.h"

namespace {

struct Clocks {
    double time = 0;
    double realTime = 0;
    double sceneLoadTime = 0;
    double unstepped = 0;  // Game time that physics has yet to catch up with.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t framesBegun = 0;
    bool inStep = false;
    bool simulated = false;
};

Static<Clocks> clocks;

}  // namespace

double Time::time() {
    return clocks->time;
}
float Time::deltaTime() {
    return clocks->inStep ? fixedDeltaTime : clocks->deltaTime;
}
double Time::timeSinceSceneLoad() {
    return clocks->time - clocks->sceneLoadTime;
}
double Time::realTime() {
    return clocks->realTime;
}
float Time::unscaledDeltaTime() {
    return clocks->unscaledDeltaTime;
}
std::int64_t Time::frameCount() {
    // BeginFrame has already counted the frame that is running, so the first has 1 here and gives
    // 0. The max covers a call before any frame.
    return std::max<std::int64_t>(clocks->framesBegun - 1, 0);
}
float Time::timeScale() {
    return clocks->timeScale;
}
void Time::SetTimeScale(float scale) {
    clocks->timeScale = std::max(0.f, scale);
}
float Time::stepFraction() {
    return std::min(static_cast<float>(clocks->unstepped / fixedDeltaTime), 1.f);
}
bool Time::isSimulated() {
    return clocks->simulated;
}
void Time::SetSimulated(bool simulated) {
    clocks->simulated = simulated;
}

void Time::BeginFrame(double realSeconds) {
    Clocks& now = *clocks;
    // The cap comes before the scale: a hitch of 0.5 s at scale 2 gives 0.1 * 2 = 0.2 s of game
    // time, while realTime still gains 0.5.
    const double gameSeconds = std::min<double>(realSeconds, maximumDeltaTime) * now.timeScale;
    ++now.framesBegun;
    now.realTime += realSeconds;
    now.unscaledDeltaTime = static_cast<float>(realSeconds);
    now.time += gameSeconds;
    now.unstepped += gameSeconds;
    now.deltaTime = static_cast<float>(gameSeconds);
}

bool Time::NextStep() {
    clocks->inStep = clocks->unstepped >= fixedDeltaTime;
    if (clocks->inStep) clocks->unstepped -= fixedDeltaTime;
    return clocks->inStep;
}

void Time::MarkSceneLoad() {
    clocks->sceneLoadTime = clocks->time;
}
