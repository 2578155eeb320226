#pragma once

#include <cstdint>

/// The frame loop's clocks, in seconds. They move only between frames, so a run on a simulated
/// clock behaves like a real one. The calendar is DateTime's business.
class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    /// A longer frame counts as this long in game time, so that a hitch does not fling things.
    static constexpr float maximumDeltaTime = 0.1f;

    /// Game time since the app started. It follows the time scale.
    static double time();
    /// Game time since the previous frame; within a physics step, the step's length.
    static float deltaTime();
    static double timeSinceSceneLoad();

    /// Time since the app started, whatever the time scale.
    static double realTime();
    static float unscaledDeltaTime();

    /// 0 in the first frame.
    static std::int64_t frameCount();

    static float timeScale();
    static void SetTimeScale(float scale);

    /// How far drawing is past the latest physics step, from 0 to 1.
    static float stepFraction();

    /// Whether frames are run as fast as they can be, by a test or a tool.
    static bool isSimulated();

private:
    friend class Runtime;
    friend class Scenes;

    static void SetSimulated(bool simulated);
    static void BeginFrame(double realSeconds);
    /// Enters the next physics step that is due, or leaves the last one and returns false.
    static bool NextStep();
    static void MarkSceneLoad();
};
